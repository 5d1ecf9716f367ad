-- Copies of a linked list of tables, node.next = list, whose last node holds a
-- reference to another table: building the list copies it once per node, and each
-- round copies it whole once more (a deep copy, as assignment makes in the other
-- language; the referenced table is shared, as a reference is).
local n = 1000 -- size
local target = {1}
local function deepcopy(t)
  local root = {}
  local pending = {{t, root}}
  while #pending > 0 do
    local item = table.remove(pending)
    local source, copy = item[1], item[2]
    for k, v in pairs(source) do
      if type(v) == "table" and v ~= target then
        local inner = {}
        copy[k] = inner
        pending[#pending + 1] = {v, inner}
      else
        copy[k] = v
      end
    end
  end
  return root
end
local list = {ref = target}
local i = 0
while i < n do
  local node = {}
  node.next = deepcopy(list)
  node.value = i
  list = node
  i = i + 1
end
local rounds = 0
local total = 0
while rounds < 50 do
  local c = deepcopy(list)
  total = total + c.value
  rounds = rounds + 1
end
print(total)
