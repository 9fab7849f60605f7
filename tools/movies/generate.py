#!/usr/bin/env python3
"""Writes the three movies (assets/layouts/movies.json) and their pictures.

    python3 tools/movies/generate.py

Each movie is a timeline symbol drawn 840 x 1160: the player places it at (-100, -100), so
this script works in stage units and adds the 100 units of bleed. Scenes are children with
from/to spans and a few tweened keyframes; docs/movies.md lists the frame scripts.
Python 3 standard library only; commit the script and its output together.
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pictures  # noqa: E402

BLEED = pictures.BLEED
CAPTION_X, CAPTION_Y = 20, 730  # the caption box, in stage units
CAPTION_W, CAPTION_H = 600, 150
HINT_W = 100  # the "tap to go on" hint's box
GOLD = "#FFF2C14E"
CREAM = "#FFF4EEDC"
BOSS = "#FFFFB08A"


def fade(f, t, fin=8, fout=8, alpha=1.0):
    """Keyframes: fade in over fin frames from f, out over fout frames up to t."""
    keys = []
    if fin:
        keys += [{"frame": f, "alpha": 0, "tween": True}, {"frame": f + fin, "alpha": alpha}]
    if fout:
        keys += [{"frame": t - fout, "tween": True}, {"frame": t, "alpha": 0}]
    return keys


class Movie:
    def __init__(self, name, frames):
        self.name = name
        self.frames = frames
        self.children = [{"kind": "shape", "name": "_bg", "items": [
            {"type": "rect", "x": 0, "y": 0, "w": 840, "h": 1160, "fill": "#FF000000"}]}]
        self.scripts = {}
        self.waits = []

    def add(self, child, f, t, keys=None):
        child["from"], child["to"] = f, t
        if keys:
            child["keyframes"] = keys
        self.children.append(child)
        return child

    def pic(self, name, x, y, f, t, fin=8, fout=8, scale=1.0, keys=None):
        c = {"kind": "picture", "picture": name, "x": x + BLEED, "y": y + BLEED}
        if scale != 1.0:
            c["scaleX"] = c["scaleY"] = scale
        return self.add(c, f, t, keys if keys is not None else fade(f, t, fin, fout))

    def backdrop(self, name, f, t, fin=8, fout=8):
        """A full-screen picture (640 x 1160, bands included), placed at y -BLEED."""
        return self.pic(name, 0, -BLEED, f, t, fin, fout)

    def screen(self, fill, f, t, keys=None):
        """A flat colour over the whole screen, bands included."""
        items = [{"type": "rect", "x": 0, "y": 0, "w": 640, "h": 960 + 2 * BLEED, "fill": fill}]
        return self.shape(items, f, t, keys, x=0, y=-BLEED)

    def shape(self, items, f, t, keys=None, x=0, y=0):
        c = {"kind": "shape", "x": x + BLEED, "y": y + BLEED, "items": items}
        return self.add(c, f, t, keys)

    def text(self, s, x, y, w, h, f, t, size=26, color=CREAM, align="center", bold=False,
             outline=None, fin=8, fout=8, keys=None, rotation=0):
        fmt = {"size": size, "color": color, "align": align, "leading": 8}
        if bold:
            fmt["bold"] = True
        if outline:
            fmt["outline"] = {"color": outline, "width": 3}
        c = {"kind": "text", "text": s, "x": x + BLEED, "y": y + BLEED, "width": w,
             "height": h, "wordWrap": True, "multiline": True, "format": fmt}
        if rotation:
            c["rotation"] = rotation
        return self.add(c, f, t, keys if keys is not None else fade(f, t, fin, fout))

    def caption(self, s, f, t, fin=6, fout=6, color=CREAM):
        """A narration box along the bottom of the stage (two lines at most)."""
        box = [{"type": "roundRect", "x": 0, "y": 0, "w": CAPTION_W, "h": CAPTION_H, "radius": 16,
                "fill": "#D8101624", "stroke": "#FF8A7A50", "strokeWidth": 2.5}]
        self.shape(box, f, t, fade(f, t, fin, fout), x=CAPTION_X, y=CAPTION_Y)
        self.text(s, CAPTION_X + 24, CAPTION_Y + 28, CAPTION_W - 48, 100, f, t, color=color,
                  fin=fin, fout=fout)

    def boss(self, s, f, t, fin=6, fout=6):
        self.caption("老板：" + s, f, t, fin, fout, color=BOSS)

    def script(self, frame, *actions):
        self.scripts.setdefault(str(frame), []).extend(actions)

    def cue(self, frame, name):
        self.script(frame, {"call": "_Sound", "arg": name})

    def wait(self, frame):
        self.waits.append(frame)
        self.script(frame, {"call": "waitPress"})
        # inside the box: its right edge lines up with the caption's text, clear of the border
        x = CAPTION_X + CAPTION_W - 24 - HINT_W
        y = CAPTION_Y + CAPTION_H - 44
        c = {"kind": "symbol", "symbol": "MvNextHint", "x": x + BLEED, "y": y + BLEED}
        self.add(c, frame, frame)

    def title_card(self, f, t, fin=20):
        self.pic("title_sparkle", 90, 250, f, t, fin, 0, scale=0.8)
        self.pic("title_sparkle", 490, 420, f, t, fin, 0, scale=0.6)
        self.text("Velmora", 70, 290, 500, 80, f, t, size=64, color=GOLD, bold=True,
                  outline="#FF2B2233", fin=fin, fout=0)
        self.text("职介所还债记", 70, 370, 500, 80, f, t, size=56, color=CREAM, bold=True,
                  outline="#FF2B2233", fin=fin, fout=0)

    def shake(self, name, x, y, f, t):
        """A ringing phone: it jitters left and right every two frames."""
        keys = [{"frame": f, "alpha": 1}]
        r = 6
        for fr in range(f + 1, t, 2):
            keys.append({"frame": fr, "rotation": r, "tween": True})
            r = -r
        keys.append({"frame": t, "rotation": 0})
        return self.pic(name, x, y, f, t, keys=keys)

    def symbol(self):
        return {"name": self.name, "frames": self.frames, "children": self.children,
                "scripts": {k: self.scripts[k] for k in sorted(self.scripts, key=int)}}


def hint_symbol():
    return {"name": "MvNextHint", "frames": 24, "children": [
        {"kind": "text", "text": "点击继续", "x": 0, "y": 0, "width": HINT_W, "height": 28,
         "format": {"size": 18, "color": GOLD, "align": "right"},
         "keyframes": [{"frame": 1, "alpha": 1, "tween": True}, {"frame": 12, "alpha": 0.25,
                                                                  "tween": True},
                       {"frame": 24, "alpha": 1}]}]}


def letter(m, f, t, words_from):
    """The demand letter; its words show from words_from (the letter is opened)."""
    m.pic("mv_letter", 140, 150, f, t, keys=[
        {"frame": f, "y": -400 + BLEED, "alpha": 1, "tween": True},
        {"frame": f + 12, "y": 150 + BLEED}, {"frame": t - 8, "tween": True},
        {"frame": t, "alpha": 0}])
    m.text("催款通知书", 160, 200, 320, 44, words_from, t, size=30, color="#FF2B2233",
           bold=True, fin=0)
    m.text("欠款总额\r10亿円", 160, 300, 320, 100, words_from, t, size=34, color="#FFA0282C",
           bold=True, fin=0)
    m.text("分15期偿还\r逾期后果自负", 160, 420, 240, 80, words_from, t, size=22,
           color="#FF2B2233", align="left", fin=0)


def openning_a():
    m = Movie("OpenningA", 397)
    m.cue(1, "e4")
    m.backdrop("mv_street", 1, 122, fin=20)
    m.caption("在这座城市最暗的后街上，\r有一家小小的职业介绍所。", 24, 118)
    m.backdrop("Haikei_1", 118, 242, fin=10)
    m.caption("门可罗雀，账本上全是红字。\r所长每天都在为钱发愁。", 128, 236)
    letter(m, 238, 306, 250)
    m.caption("更糟的是——它欠着老板一大笔债。", 252, 302)
    m.backdrop("mv_street", 300, 397, fin=16, fout=0)
    m.screen("#A0070B1E", 300, 397, fade(300, 397, 16, 0))
    m.title_card(316, 397)
    m.text("欢迎光临", 170, 520, 300, 40, 336, 397, size=26, color=CREAM, fout=0)
    m.script(355, {"gotoAndStop": 397})
    m.script(397, "stop")
    return m


def openning_b():
    m = Movie("OpenningB", 678)
    m.cue(1, "e5")
    # A: the empty office at night.
    m.backdrop("Haikei_1", 1, 392, fin=10, fout=6)
    m.caption("深夜的职介所。\r今天又是一个客人也没有……", 4, 38)
    m.wait(15)
    # B: the demand letter comes through the door.
    m.caption("“啪嗒”——门缝里塞进来一封信。", 40, 51, fout=0)
    letter(m, 40, 70, 52)
    m.cue(52, "click")
    m.caption("欠款10亿円，分15期还清，\r一期也不许拖。", 52, 70, fin=0)
    m.wait(55)
    # C: no seekers, no orders.
    for i, x in enumerate((150, 290, 430)):
        m.pic("Chair_1", x, 470, 74 + i * 4, 186, scale=1.3)
    m.caption("求职者不上门，企业也不来下单。", 74, 146)
    m.caption("再这样下去，职介所只能关门了……", 148, 187, fout=0)
    m.wait(187)
    # D: yet the town is full of people out of work.
    for i, skin in enumerate((1, 3, 5, 8, 12)):
        f = 188 + i * 5
        m.pic("Th_%d" % skin, 40 + i * 116, 480, f, 230, fin=0, fout=0, keys=[
            {"frame": f, "y": 400 + BLEED, "alpha": 0, "tween": True},
            {"frame": f + 8, "y": 480 + BLEED, "alpha": 1}])
    m.caption("可是，城里丢了工作的人\r却一天比一天多。", 190, 230, fout=0)
    m.wait(230)
    # E: and companies short of hands.
    for i, ph in enumerate(("PHONE_1_1", "PHONE_2_2", "PHONE_3_3")):
        m.pic(ph, 40 + i * 200, 430, 231 + i * 4, 276, scale=0.9)
    m.caption("而企业正缺人手。只要把人介绍过去，\r就能收一笔介绍费。", 231, 276, fin=4)
    m.wait(270)
    # F, G: the phone rings.
    m.caption("……就在这时。", 286, 352)
    m.shake("mv_phone", 190, 430, 359, 389)
    m.cue(359, "phone")
    m.caption("叮铃铃——叮铃铃——", 360, 389, fin=0, fout=0)
    m.cue(389, "stop")
    # H to L: the boss sets the terms.
    m.screen("#FF1A0E14", 390, 540, fade(390, 540, 8, 10))
    m.pic("mv_boss", 140, 110, 390, 540, fin=12, fout=10)
    m.boss("“是我。钱，准备好了吗？”", 392, 440, fout=0)
    m.wait(440)
    m.boss("“……还没有？哼，我就知道。”", 441, 461, fin=0, fout=0)
    m.wait(441)
    m.screen("#FFC8282C", 462, 470,
             [{"frame": 462, "alpha": 0.7, "tween": True}, {"frame": 470, "alpha": 0}])
    m.pic("hole_1_3", 95, 540, 462, 540, fin=0, fout=10, keys=[
        {"frame": 462, "scaleX": 3.2, "scaleY": 3.2, "x": 32 + BLEED, "y": 520 + BLEED,
         "tween": True},
        {"frame": 468, "scaleX": 2.5, "scaleY": 2.5, "x": 95 + BLEED, "y": 540 + BLEED},
        {"frame": 530, "tween": True}, {"frame": 540, "alpha": 0}])
    m.cue(462, "e1")
    m.boss("“你的柜台前，我装了一扇陷阱门。”", 462, 478, fin=0, fout=0)
    m.wait(462)
    m.boss("“给上门的人介绍工作，拿介绍费还债。\r不听话的家伙——就让他掉下去。”", 479, 494,
           fin=0, fout=0)
    m.wait(479)
    m.boss("“每一期的钱，一天都不许晚。\r别让我失望啊，所长。”", 495, 536, fin=0)
    m.wait(495)
    # M: the agency opens its doors.
    m.backdrop("Haikei_1", 540, 678, fin=12, fout=0)
    for i, skin in enumerate((2, 7, 9, 4)):
        f = 550 + i * 8
        m.pic("Fw_%d_1" % skin, -90, 560, f, 640, fin=0, fout=10, keys=[
            {"frame": f, "x": -90 + BLEED, "tween": True},
            {"frame": f + 50, "x": 140 + i * 90 + BLEED}, {"frame": 630, "tween": True},
            {"frame": 640, "alpha": 0}], scale=1.4)
    m.caption("就这样，职介所的还债生活\r开始了——", 548, 636)
    m.screen("#C0070B1E", 630, 678, fade(630, 678, 12, 0))
    m.title_card(640, 678, fin=16)
    m.script(678, "stop")
    return m


def ending():
    m = Movie("Ending", 832)
    m.cue(1, "e5")
    # A: the agency in its glittering tower.
    m.backdrop("Haikei_6", 1, 420, fin=20, fout=12)
    m.caption("一天又一天，介绍了一个又一个求职者……", 12, 62)
    m.caption("终于，最后一期欠款也还清了。", 64, 104)
    m.wait(95)
    # B: the phone rings once more.
    m.shake("mv_phone", 190, 430, 121, 164)
    m.cue(121, "phone")
    m.caption("叮铃铃——叮铃铃——", 122, 163, fin=0, fout=0)
    m.script(164, {"call": "_Sound", "arg": "stop"}, {"call": "_Sound", "arg": "e6"})
    # C to E: the boss.
    m.screen("#C01A0E14", 164, 270, fade(164, 270, 10, 8))
    m.pic("mv_boss", 140, 110, 164, 270, fin=12, fout=8)
    m.boss("“……钱，我全都收到了。”", 166, 207, fout=0)
    m.wait(207)
    m.boss("“没想到你真的做到了。干得不错。”", 208, 220, fin=0, fout=0)
    m.wait(220)
    m.boss("“你自由了。这家职介所，\r从今天起归你了。”", 221, 262, fin=0, fout=4)
    m.wait(257)
    # F: the receipt.
    m.caption("电话挂断了。桌上放着一张收据。", 262, 300, fout=0)
    m.pic("mv_receipt", 170, 130, 276, 340, fout=8, keys=None)
    m.text("收据", 190, 170, 260, 44, 276, 340, size=32, color="#FF2B2233", bold=True)
    m.text("欠款 10亿円\r全15期", 190, 240, 260, 90, 276, 340, size=28, color="#FF2B2233")
    m.text("已还清", 230, 330, 200, 70, 312, 340, size=52, color="#FFC8282C", bold=True,
           fin=0, rotation=-12, keys=[
               {"frame": 312, "scaleX": 1.8, "scaleY": 1.8, "x": 180 + BLEED, "y": 300 + BLEED,
                "tween": True},
               {"frame": 316, "scaleX": 1, "scaleY": 1, "x": 230 + BLEED, "y": 330 + BLEED},
               {"frame": 332, "tween": True}, {"frame": 340, "alpha": 0}])
    m.cue(312, "e1")
    m.caption("欠款10亿円——全额还清！", 312, 332, fin=0, fout=0, color=GOLD)
    m.wait(312)
    m.caption("所长长长地松了一口气。", 333, 349, fin=0, fout=0)
    m.wait(333)
    # H: the queue at the door, as every morning.
    for i, skin in enumerate((1, 3, 6, 11, 16)):
        f = 340 + i * 3
        m.pic("Th_%d" % skin, 40 + i * 116, 480, f, 420, fin=6, fout=10)
    m.caption("门外，求职者们今天也排起了队。", 350, 420, fin=0)
    m.wait(350)
    # I: the closing parade and the title.
    for i, skin in enumerate((2, 5, 9, 14)):
        f = 420 + i * 45
        m.pic("R_%d_3" % skin, 700, 360, f, f + 140, fin=0, fout=0, keys=[
            {"frame": f, "x": 700 + BLEED, "tween": True},
            {"frame": f + 140, "x": -300 + BLEED}])
    m.screen("#FF101624", 410, 832, fade(410, 832, 10, 0))
    # the parade walks over the dark backdrop: put it back on top
    parade = [c for c in m.children if c.get("picture", "").startswith("R_")]
    for c in parade:
        m.children.remove(c)
        m.children.append(c)
    m.caption("职介所的故事，还在继续。", 430, 560)
    m.caption("感谢游玩！", 570, 660)
    m.title_card(680, 832)
    m.text("— 完 —", 170, 520, 300, 44, 710, 832, size=30, color=CREAM, fout=0)
    m.script(832, "stop")
    return m


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    pictures.main(os.path.join(root, "assets", "pictures"))
    movies = [openning_a(), openning_b(), ending()]
    doc = {"symbols": [hint_symbol()] + [m.symbol() for m in movies]}
    out = os.path.join(root, "assets", "layouts", "movies.json")
    with open(out, "w", encoding="utf-8") as f:
        json.dump(doc, f, ensure_ascii=False, indent=1)
        f.write("\n")
    for m in movies:
        print(m.name, m.frames, "frames, waits", m.waits)


if __name__ == "__main__":
    main()
