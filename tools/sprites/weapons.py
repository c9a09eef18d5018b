"""Weapon pictures by weapon type (0 pistol .. 10 turret), readable from their silhouettes: pistol
short, rifle long with a magazine, shotgun thick with a pump, sniper very long with a scope, RPG a
tube with a warhead, grenade round, axe a blade; drone, mine and turret objects of their own."""
from canvas import Canvas, lighter
from palette import (BLUE, GLASS, GREEN, OLIVE, OLIVE_DARK, ORANGE, RED, STEEL, STEEL_DARK, STEEL_LIGHT, WOOD, WOOD_DARK,
                     YELLOW)
from shapes import capsule, circle, ellipse, polygon, rect, ring

SIZE = 192
LINE = 4.5


class Parts:
    """Draws parts turned together about the picture's centre."""

    def __init__(self, turn=0.0):
        self.c = Canvas(SIZE, SIZE)
        self.turn = turn

    def __call__(self, shape, colour, light=0.25, width=LINE):
        if self.turn:
            shape = shape.rotated(self.turn, SIZE / 2, SIZE / 2)
        self.c.draw(shape, colour, width=width, light=light)


def pistol():
    p = Parts(-8)
    p(polygon([(62, 104), (88, 104), (82, 150), (56, 150)]), WOOD_DARK)        # grip
    p(ring(96, 112, 11, 5), STEEL_DARK, width=2.5)                               # trigger guard
    p(rect(52, 76, 138, 104, 6), STEEL_DARK)                                     # frame and slide
    p(rect(56, 70, 136, 86, 5), STEEL)                                           # slide top
    p(rect(126, 64, 134, 72, 2), STEEL_DARK, width=2.5)                          # front sight
    return p.c


def rifle():
    p = Parts(-10)
    p(polygon([(10, 82), (52, 88), (52, 108), (14, 124), (8, 118)]), WOOD)       # stock
    p(polygon([(82, 100), (102, 100), (118, 150), (98, 154)]), ORANGE)          # curved magazine
    p(polygon([(66, 102), (80, 102), (74, 130), (60, 128)]), WOOD_DARK)         # grip
    p(rect(48, 82, 112, 106, 5), STEEL_DARK)                                    # receiver
    p(rect(110, 86, 150, 104, 5), WOOD)                                         # handguard
    p(rect(146, 88, 186, 96, 3), STEEL_DARK)                                    # barrel
    p(rect(172, 78, 178, 90, 2), STEEL_DARK, width=2.5)                         # front sight
    return p.c


def axe():
    p = Parts(0)
    p(capsule(58, 178, 114, 48, 9), WOOD)                                       # handle
    p(capsule(62, 168, 68, 154, 11), RED, light=0.1)                            # wrap
    # The blade fans out from the head to a curved cutting edge.
    wedge = polygon([(108, 58), (172, 18), (178, 128), (108, 90)])
    p(circle(94, 74, 74) & wedge, STEEL_LIGHT, light=0.3)
    p((circle(94, 74, 69) - circle(94, 74, 58)) & wedge.grow(-6), lighter(STEEL_LIGHT, 0.7), width=0)  # honed edge
    p(rect(98, 50, 122, 96, 5), STEEL_DARK)                                     # head over the handle
    return p.c


def grenade():
    p = Parts(0)
    p(ring(68, 46, 14, 6), STEEL_LIGHT, width=2.5)                              # pin ring
    p(polygon([(96, 40), (136, 44), (140, 58), (104, 64)]), STEEL)              # lever
    p(rect(82, 40, 112, 66, 5), STEEL_DARK)                                     # fuse head
    p(ellipse(96, 118, 52, 58), OLIVE, light=0.35)                              # body
    for x in (78, 96, 114):
        p(rect(x - 2, 68, x + 2, 170, 2), OLIVE_DARK, width=0)                  # grooves
    p(rect(48, 115, 144, 119, 2), OLIVE_DARK, width=0)
    p(ellipse(78, 96, 10, 16), lighter(OLIVE, 0.5), width=0)                    # shine
    return p.c


def rpg():
    p = Parts(-10)
    p(polygon([(70, 104), (88, 104), (84, 136), (66, 136)]), WOOD_DARK)         # grip
    p(polygon([(8, 80), (30, 86), (30, 110), (8, 116)]), OLIVE_DARK)            # rear flare
    p(rect(24, 84, 132, 110, 8), OLIVE)                                         # tube
    p(rect(56, 70, 74, 86, 3), STEEL_DARK)                                      # sight
    p(polygon([(128, 84), (146, 78), (170, 86), (188, 97), (170, 108), (146, 116), (128, 110)]), RED)  # warhead
    p(rect(128, 86, 140, 108, 3), STEEL_LIGHT)                                  # warhead collar
    return p.c


def shotgun():
    p = Parts(-8)
    p(polygon([(8, 84), (60, 82), (62, 110), (14, 132), (6, 124)]), WOOD)       # stock
    p(rect(56, 76, 104, 112, 6), STEEL_DARK)                                    # receiver
    p(rect(98, 74, 186, 94, 7), STEEL)                                          # thick barrel
    p(rect(98, 92, 176, 104, 5), STEEL_DARK)                                    # magazine tube
    p(rect(112, 88, 156, 114, 7), WOOD_DARK)                                    # pump
    for x in (122, 132, 142):
        p(rect(x - 1.5, 92, x + 1.5, 110, 1), WOOD, width=0)                    # pump ribs
    return p.c


def sniper():
    p = Parts(-8)
    p(polygon([(4, 88), (44, 92), (46, 110), (8, 120), (2, 114)]), WOOD_DARK)   # stock
    p(capsule(160, 100, 150, 128, 2.5), STEEL_DARK, width=2)                    # bipod
    p(capsule(166, 100, 176, 128, 2.5), STEEL_DARK, width=2)
    p(rect(40, 90, 104, 108, 5), OLIVE_DARK)                                    # body
    p(rect(100, 94, 190, 101, 3), STEEL_DARK)                                   # very long barrel
    p(rect(56, 82, 62, 92, 1), STEEL_DARK, width=2)                             # scope mounts
    p(rect(84, 82, 90, 92, 1), STEEL_DARK, width=2)
    p(rect(46, 66, 104, 84, 7), STEEL_DARK)                                     # scope
    p(ellipse(104, 75, 5, 11), GLASS, width=2.5)                                # lens
    return p.c


def revolver():
    p = Parts(-8)
    p(polygon([(54, 102), (80, 100), (86, 110), (70, 150), (46, 146)]), WOOD)   # curved grip
    p(ring(92, 114, 10, 5), STEEL_DARK, width=2.5)                              # trigger guard
    p(rect(54, 80, 96, 106, 6), STEEL)                                          # frame
    p(rect(100, 82, 168, 96, 4), STEEL)                                         # barrel
    p(ellipse(96, 94, 20, 17), STEEL_LIGHT, light=0.3)                          # cylinder
    for dx, dy in ((-8, -5), (8, -5), (0, 7)):
        p(circle(96 + dx, 94 + dy, 3.5), STEEL_DARK, width=0)                   # chambers
    p(polygon([(52, 72), (64, 76), (62, 84), (52, 84)]), STEEL_DARK)            # hammer
    p(rect(160, 74, 166, 84, 2), STEEL_DARK, width=2.5)                         # sight
    return p.c


def drone():
    p = Parts(0)
    for cx, cy in ((48, 48), (144, 48), (48, 144), (144, 144)):
        p(capsule(96, 96, cx, cy, 8), STEEL_DARK)                               # arms
    for cx, cy in ((48, 48), (144, 48), (48, 144), (144, 144)):
        p(circle(cx, cy, 30), (0.75, 0.85, 0.95, 0.55), width=3, light=0.0)     # rotor discs
        p(capsule(cx - 24, cy + 6, cx + 24, cy - 6, 4), STEEL_LIGHT, width=2)  # blades
        p(circle(cx, cy, 7), STEEL_DARK, width=2)
    p(rect(68, 68, 124, 124, 16), BLUE, light=0.35)                             # body
    p(circle(96, 96, 12), GLASS, width=3)                                       # camera
    p(circle(76, 76, 4), RED, width=0)
    p(circle(116, 76, 4), GREEN, width=0)
    return p.c


def mine():
    p = Parts(0)
    p(ellipse(96, 124, 78, 30), STEEL_DARK)                                      # base shadow rim
    p(ellipse(96, 112, 76, 30), OLIVE, light=0.3)                               # disc
    for i in range(8):
        x = 36 + i * 17
        p(rect(x - 3, 112, x + 3, 134, 2), OLIVE_DARK, width=0)                 # ridges
    p(ellipse(96, 100, 34, 14), STEEL, light=0.3)                               # plate
    p(rect(88, 74, 104, 100, 4), STEEL_DARK)                                    # trigger post
    p(circle(96, 72, 11), RED, light=0.4)                                       # red light
    p(circle(92, 68, 3.5), (1, 0.8, 0.8, 1), width=0)
    return p.c


def turret():
    p = Parts(0)
    for ax, bx in ((96, 40), (96, 152), (96, 96)):
        p(capsule(ax, 120, bx, 176, 6), STEEL_DARK)                             # tripod
    p(rect(78, 104, 114, 130, 5), STEEL)                                        # swivel
    p(rect(112, 68, 186, 82, 4), STEEL_DARK)                                    # barrel
    p(rect(176, 64, 188, 86, 3), STEEL_DARK)                                    # muzzle brake
    p(rect(48, 56, 124, 106, 10), OLIVE, light=0.35)                            # gun head
    p(rect(30, 70, 56, 100, 5), YELLOW)                                         # ammo box
    p(rect(70, 46, 96, 60, 4), STEEL_DARK)                                      # sight
    return p.c


BY_TYPE = [pistol, rifle, axe, grenade, rpg, shotgun, sniper, revolver, drone, mine, turret]
NAMES = ["Pistol", "AK47", "Axe", "Grenade", "RPG", "Shotgun", "Sniper", "Revolver", "Drone", "Mine", "Turret"]
