-- N-body: the sun and the four outer planets as records of numbers in a table, moved by
-- 50,000 steps of a simple integrator. The pairs are visited in nested loops inside a
-- function that keeps the fields of the outer body in locals; the energy is printed
-- before and after, in billionths.
local sqrt = math.sqrt

local PI = 3.141592653589793
local SOLAR_MASS = 4 * PI * PI
local DAYS_PER_YEAR = 365.24

local function body(x, y, z, vx, vy, vz, mass)
    return {
        x = x, y = y, z = z,
        vx = vx * DAYS_PER_YEAR, vy = vy * DAYS_PER_YEAR, vz = vz * DAYS_PER_YEAR,
        mass = mass * SOLAR_MASS,
    }
end

local bodies = {
    body(0, 0, 0, 0, 0, 0, 1),
    body(4.84143144246472090, -1.16032004402742839, -0.103622044471123109,
         0.00166007664274403694, 0.00769901118419740425, -0.0000690460016972063023,
         0.000954791938424326609),
    body(8.34336671824457987, 4.12479856412430479, -0.403523417114321381,
         -0.00276742510726862411, 0.00499852801234917238, 0.0000230417297573763929,
         0.000285885980666130812),
    body(12.8943695621391310, -15.1111514016986312, -0.223307578892655734,
         0.00296460137564761618, 0.00237847173959480950, -0.0000296589568540237556,
         0.0000436624404335156298),
    body(15.3796971148509165, -25.9193146099879641, 0.179258772950371181,
         0.00268067772490389322, 0.00162824170038242295, -0.0000951592254519715870,
         0.0000515138902046611451),
}

local function offsetMomentum(bodies)
    local px, py, pz = 0.0, 0.0, 0.0
    for i = 1, #bodies do
        local b = bodies[i]
        local mass = b.mass
        px = px + b.vx * mass
        py = py + b.vy * mass
        pz = pz + b.vz * mass
    end
    local sun = bodies[1]
    sun.vx = -px / SOLAR_MASS
    sun.vy = -py / SOLAR_MASS
    sun.vz = -pz / SOLAR_MASS
end

local function energy(bodies)
    local e = 0.0
    local count = #bodies
    for i = 1, count do
        local bi = bodies[i]
        local x, y, z = bi.x, bi.y, bi.z
        local vx, vy, vz = bi.vx, bi.vy, bi.vz
        local mass = bi.mass
        e = e + 0.5 * mass * (vx * vx + vy * vy + vz * vz)
        for j = i + 1, count do
            local bj = bodies[j]
            local dx = x - bj.x
            local dy = y - bj.y
            local dz = z - bj.z
            e = e - mass * bj.mass / sqrt(dx * dx + dy * dy + dz * dz)
        end
    end
    return e
end

local function advance(bodies, dt, steps)
    local count = #bodies
    for _ = 1, steps do
        for i = 1, count do
            local bi = bodies[i]
            local x, y, z = bi.x, bi.y, bi.z
            local vx, vy, vz = bi.vx, bi.vy, bi.vz
            local mass = bi.mass
            for j = i + 1, count do
                local bj = bodies[j]
                local dx = x - bj.x
                local dy = y - bj.y
                local dz = z - bj.z
                local distance2 = dx * dx + dy * dy + dz * dz
                local magnitude = dt / (distance2 * sqrt(distance2))
                local massJ = bj.mass * magnitude
                vx = vx - dx * massJ
                vy = vy - dy * massJ
                vz = vz - dz * massJ
                local massI = mass * magnitude
                bj.vx = bj.vx + dx * massI
                bj.vy = bj.vy + dy * massI
                bj.vz = bj.vz + dz * massI
            end
            bi.vx = vx
            bi.vy = vy
            bi.vz = vz
        end
        for i = 1, count do
            local b = bodies[i]
            b.x = b.x + dt * b.vx
            b.y = b.y + dt * b.vy
            b.z = b.z + dt * b.vz
        end
    end
end

local n = 50000 -- size
offsetMomentum(bodies)
print(math.floor(energy(bodies) * 1e9))
advance(bodies, 0.01, n)
print(math.floor(energy(bodies) * 1e9))
