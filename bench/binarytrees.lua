-- Binary trees: a complete tree of small tables built by a recursive function and its
-- nodes counted by another; a stretch tree one level deeper, a long-lived tree kept
-- through the run, and at every second depth from 4 up many short-lived trees. A node
-- is a table of its two subtrees; a leaf is an empty table.
local function bottomUp(depth)
    if depth > 0 then
        return { bottomUp(depth - 1), bottomUp(depth - 1) }
    end
    return {}
end

local function check(node)
    if node[1] == nil then
        return 1
    end
    return 1 + check(node[1]) + check(node[2])
end

local n = 14 -- size
local minDepth = 4
local maxDepth = math.max(minDepth + 2, n)

local stretchDepth = maxDepth + 1
print("stretch tree of depth " .. stretchDepth .. " check: " .. check(bottomUp(stretchDepth)))

local longLived = bottomUp(maxDepth)

for depth = minDepth, maxDepth, 2 do
    local iterations = 1 << (maxDepth - depth + minDepth)
    local total = 0
    for _ = 1, iterations do
        total = total + check(bottomUp(depth))
    end
    print(iterations .. " trees of depth " .. depth .. " check: " .. total)
end

print("long lived tree of depth " .. maxDepth .. " check: " .. check(longLived))
