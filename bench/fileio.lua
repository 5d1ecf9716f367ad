-- Whole files: a file of 100 MB made by the shell, read into a text, written to a second file and read back.
local input = "/tmp/orvo-bench-fileio-input"
local output = "/tmp/orvo-bench-fileio-output"
os.execute("yes 0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ 2>/dev/null | head -c 104857600 > " .. input)
local file = io.open(input, "rb")
local text = file:read("a")
file:close()
print(#text)
file = io.open(output, "wb")
file:write(text)
file:close()
print(1)
file = io.open(output, "rb")
print(#file:read("a"))
file:close()
os.execute("rm -f " .. input .. " " .. output)
