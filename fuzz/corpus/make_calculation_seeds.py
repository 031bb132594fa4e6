#!/usr/bin/env python3
"""Writes the seed records of fuzz_calculations into corpus/calculations/.

The layout is the one fuzz_calculations.cpp reads: a byte for the calculation
(0 spline, 1 key, 2 shaft), then the input record's fields in order, singles
as 4 little-endian bytes, 16-bit selectors as 2, choices and flags as 1
(the shaft's power, speed and A0 only where its choices read them).
The seeds are the page defaults and the edge cases the pages are known for.
"""
import pathlib
import struct

here = pathlib.Path(__file__).resolve().parent / "calculations"

INVOLUTE, RECTANGULAR = 0, 1
FLAT, WOODRUFF, TAPER, TANGENTIAL = 0, 1, 2, 3
ESTIMATE, CHECK = 0, 1
TORSION, COMBINED = 0, 1
SOLID, HOLLOW = 0, 1
TYPED, POWER_AND_SPEED = 0, 1
ALLOWABLE, COEFFICIENT = 0, 1


def spline(form=INVOLUTE, torque=446.3, teeth=14, module=1.5, length=30, major=22.5, minor=20,
           chamfer=0.2, load=0.75, conn=0, use=2, heat=2, user=0, user_crush=140):
    return struct.pack("<Bfhffffff" "Bhhh" "Bf", 0, torque, teeth, module, length, major, minor,
                       chamfer, load, form, conn, use, heat, user, user_crush)


def key(form=FLAT, torque=202, diameter=30, height=3, length=25, width=6, face=20, chamfer=1,
        user=0, user_crush=200, user_shear=100, conn=0, load=2):
    return struct.pack("<BB" "fffffff" "Bff" "hh", 1, form, torque, diameter, height, length, width,
                       face, chamfer, user, user_crush, user_shear, conn, load)


def shaft(mode=ESTIMATE, basis=TORSION, section=SOLID, torque=446, moment=200, fatigue=200,
          torsion=45, outer=40, inner=0, alpha=0.7, load=TYPED, power=0, speed=0, by=ALLOWABLE, a0=0):
    record = struct.pack("<BBBB" "fffffff", 2, mode, basis, section, torque, moment, fatigue, torsion,
                         outer, inner, alpha)
    if load == TYPED and by == ALLOWABLE:
        return record  # the choices that follow read as zero
    record += struct.pack("<B", load)
    if load == POWER_AND_SPEED:
        record += struct.pack("<ff", power, speed)
    record += struct.pack("<B", by)
    if by == COEFFICIENT:
        record += struct.pack("<f", a0)
    return record


seeds = {
    "spline-involute-defaults": spline(),
    "spline-rectangular-defaults": spline(form=RECTANGULAR),
    "spline-rectangular-chamfer-too-large": spline(form=RECTANGULAR, chamfer=0.625),
    "spline-rectangular-major-equals-minor": spline(form=RECTANGULAR, major=20),
    "spline-sliding-under-load-zero-torque": spline(torque=0, conn=12, heat=1),
    "spline-user-allowable": spline(user=1, user_crush=89.957),
    "key-flat-defaults": key(),
    "key-taper": key(form=TAPER),
    "key-tangential": key(form=TANGENTIAL),
    "key-tangential-face-equals-chamfer": key(form=TANGENTIAL, face=1),
    "key-flat-at-allowable": key(torque=225),
    "key-sliding-shock-user": key(form=WOODRUFF, conn=3, load=3, user=1),
    # Stresses on either side of the single-precision limit: T x 2000 just
    # rounds to a finite single, and a length a hair below 1 pushes it into
    # the band that rounds to infinity.
    "key-flat-stress-at-single-limit": key(torque=1.7014117173470118e35, diameter=1, height=1, length=1,
                                           width=1),
    "key-flat-stress-beyond-single": key(torque=1.7014117173470118e35, diameter=1, height=1,
                                         length=0.9999999403953552, width=1),
    "shaft-estimate-torsion": shaft(),
    "shaft-estimate-combined": shaft(basis=COMBINED),
    "shaft-check-solid-torsion": shaft(mode=CHECK),
    "shaft-check-hollow-combined": shaft(mode=CHECK, basis=COMBINED, section=HOLLOW, inner=20),
    "shaft-check-hollow-inner-equals-outer": shaft(mode=CHECK, section=HOLLOW, inner=40),
    "shaft-check-pure-bending": shaft(mode=CHECK, basis=COMBINED, torque=0, moment=1000, fatigue=156.25),
    "shaft-estimate-power-and-speed": shaft(load=POWER_AND_SPEED, power=7.5, speed=960),
    "shaft-estimate-by-a0": shaft(by=COEFFICIENT, a0=110),
    "shaft-estimate-by-a0-power-and-speed": shaft(load=POWER_AND_SPEED, power=7.5, speed=960, by=COEFFICIENT,
                                                  a0=110),
    "shaft-check-combined-power-and-speed": shaft(mode=CHECK, basis=COMBINED, load=POWER_AND_SPEED, power=7.5,
                                                  speed=960),
    "shaft-power-without-speed": shaft(load=POWER_AND_SPEED, power=7.5, speed=0),
}

here.mkdir(exist_ok=True)
for name, record in seeds.items():
    (here / name).write_bytes(record)
