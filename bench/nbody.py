# N-body: the sun and the four outer planets as records of numbers (dicts) in a list,
# moved by 50,000 steps of a simple integrator. The pairs are visited in nested loops
# inside a function that keeps the fields of the outer body in locals; the energy is
# printed before and after, in billionths.
import math

PI = 3.141592653589793
SOLAR_MASS = 4 * PI * PI
DAYS_PER_YEAR = 365.24


def body(x, y, z, vx, vy, vz, mass):
    return {"x": x, "y": y, "z": z,
            "vx": vx * DAYS_PER_YEAR, "vy": vy * DAYS_PER_YEAR, "vz": vz * DAYS_PER_YEAR,
            "mass": mass * SOLAR_MASS}


def make_bodies():
    return [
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
    ]


def offset_momentum(bodies):
    px = py = pz = 0.0
    for b in bodies:
        mass = b["mass"]
        px += b["vx"] * mass
        py += b["vy"] * mass
        pz += b["vz"] * mass
    sun = bodies[0]
    sun["vx"] = -px / SOLAR_MASS
    sun["vy"] = -py / SOLAR_MASS
    sun["vz"] = -pz / SOLAR_MASS


def energy(bodies):
    e = 0.0
    count = len(bodies)
    for i in range(count):
        bi = bodies[i]
        x, y, z = bi["x"], bi["y"], bi["z"]
        vx, vy, vz = bi["vx"], bi["vy"], bi["vz"]
        mass = bi["mass"]
        e += 0.5 * mass * (vx * vx + vy * vy + vz * vz)
        for j in range(i + 1, count):
            bj = bodies[j]
            dx = x - bj["x"]
            dy = y - bj["y"]
            dz = z - bj["z"]
            e -= mass * bj["mass"] / math.sqrt(dx * dx + dy * dy + dz * dz)
    return e


def advance(bodies, dt, steps):
    count = len(bodies)
    for _ in range(steps):
        for i in range(count):
            bi = bodies[i]
            x, y, z = bi["x"], bi["y"], bi["z"]
            vx, vy, vz = bi["vx"], bi["vy"], bi["vz"]
            mass = bi["mass"]
            for j in range(i + 1, count):
                bj = bodies[j]
                dx = x - bj["x"]
                dy = y - bj["y"]
                dz = z - bj["z"]
                distance2 = dx * dx + dy * dy + dz * dz
                magnitude = dt / (distance2 * math.sqrt(distance2))
                mass_j = bj["mass"] * magnitude
                vx -= dx * mass_j
                vy -= dy * mass_j
                vz -= dz * mass_j
                mass_i = mass * magnitude
                bj["vx"] += dx * mass_i
                bj["vy"] += dy * mass_i
                bj["vz"] += dz * mass_i
            bi["vx"] = vx
            bi["vy"] = vy
            bi["vz"] = vz
        for b in bodies:
            b["x"] += dt * b["vx"]
            b["y"] += dt * b["vy"]
            b["z"] += dt * b["vz"]


def main():
    n = 50000  # size
    bodies = make_bodies()
    offset_momentum(bodies)
    print(math.floor(energy(bodies) * 1e9))
    advance(bodies, 0.01, n)
    print(math.floor(energy(bodies) * 1e9))


main()
