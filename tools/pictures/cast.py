"""The cast: one entry per skin. Skin 0 is the police officer, 1 to 20 the seekers.

Every picture of a skin is drawn from its entry, so a seeker keeps hair, skin tone, clothes
and accessories across photo, faces, walking, sitting and falling.

hair:   style name (see figures.HAIR) and colour
top:    kind (suit, hoodie, tee, tank, blazer, leather, gakuran, sweater, vest, whitesuit,
        cardigan, flannel, track, labcoat, aloha, dress, kimono, police), colour, inner colour
bottom: trousers / skirt colour ("skirt:" prefix for a skirt)
extras: glasses round|square|sun, hat police|hard|beanie|cap, tie colour, mustache, beard,
        scar, earrings, chain, bag colour, headphones, freckles, lashes, lipstick, blush
build:  torso width factor
"""

SKIN_TONES = {
    "pale": "#fbe3d3",
    "light": "#f6d2b6",
    "warm": "#eebf98",
    "tan": "#d9a074",
    "brown": "#b07850",
    "dark": "#7d4f33",
}

CAST = [
    # 0: police officer
    dict(name="police", skin="light", hair=("short", "#2a2526"),
         top=("police", "#24365e", "#9fb4d8"), bottom="#1f2c4c", shoes="#1b1b22",
         extras=dict(hat="police", tie="#1a2440"), build=1.05, eyes="#2b2233"),
    # 1: student: 陈小明, 黄博文
    dict(name="student", skin="light", hair=("spiky", "#6b4226"),
         top=("gakuran", "#1d1f2e", "#e8b93a"), bottom="#1d1f2e", shoes="#3a2418",
         extras=dict(glasses="square"), build=0.95),
    # 2: office lady: 林美玲, 苏婉清, 高婷
    dict(name="ol", skin="light", hair=("bob", "#1e1b22"),
         top=("blazer", "#2e3f73", "#ffffff"), bottom="skirt:#2e3f73", shoes="#1e1b22",
         extras=dict(lashes=True, lipstick="#c2405a", earrings="#e8e8f0"), build=0.92),
    # 3: laid-off salaryman: 王大福
    dict(name="salaryman", skin="light", hair=("sidepart", "#2d2a2e"),
         top=("suit", "#6e7480", "#ffffff"), bottom="#5a606b", shoes="#3a2a22",
         extras=dict(glasses="square", tie="#c8333a", bag="#5b3b25"), build=1.0),
    # 4: twin tails: 赵小红, 何甜甜
    dict(name="twintails", skin="pale", hair=("twintails", "#f28bb8"),
         top=("sweater", "#9b7fd4", "#ffffff"), bottom="skirt:#3d3a66", shoes="#8b4a8a",
         extras=dict(lashes=True, blush=True), build=0.9),
    # 5: muscle man: 张铁柱, 熊大力
    dict(name="muscle", skin="tan", hair=("buzz", "#1f1a1a"),
         top=("tank", "#f08a24", "#ffffff"), bottom="#3b4f7a", shoes="#2b2b2b",
         extras=dict(), build=1.25),
    # 6: retired old man: 钱老伯, 孙守义
    dict(name="oldman", skin="warm", hair=("baldsides", "#c9c9c9"),
         top=("cardigan", "#9a6b45", "#f3ead8"), bottom="#7a7466", shoes="#4a3526",
         extras=dict(mustache="#d6d6d6"), build=1.0),
    # 7: auntie: 李秀英, 吴太太
    dict(name="auntie", skin="warm", hair=("perm", "#8a6aa8"),
         top=("blouse", "#e0762e", "#ffd27a"), bottom="#6b4b3a", shoes="#6b3a2a",
         extras=dict(bag="#b0282e", lipstick="#d0403a", earrings="#ffd700", glasses="cat"),
         build=1.15),
    # 8: gamer: 郑浩, 周一凡
    dict(name="gamer", skin="pale", hair=("messy", "#4a3a30"),
         top=("hoodie", "#4f9a5c", "#3e7b49"), bottom="#55585f", shoes="#d8d8d8",
         extras=dict(glasses="round", headphones="#e24a4a"), build=1.0),
    # 9: gyaru: 杨莉莉, 孟飒飒
    dict(name="gyaru", skin="tan", hair=("longwavy", "#f2c95a"),
         top=("tee", "#f07cb4", "#ffffff"), bottom="skirt:#ffffff", shoes="#f07cb4",
         extras=dict(earrings="#ffd700", lashes=True, lipstick="#e0506e", bag="#ffffff"),
         build=0.92),
    # 10: tough guy: 马龙, 虎哥
    dict(name="tough", skin="tan", hair=("bald", "#2a2020"),
         top=("aloha", "#7a3fa0", "#ffd23a"), bottom="#e8e0c8", shoes="#f4f4f4",
         extras=dict(scar=True, chain="#e6b422", glasses="sun"), build=1.2),
    # 11: athlete: 许晓燕
    dict(name="athlete", skin="warm", hair=("ponytail", "#5a3522"),
         top=("track", "#1fa5a0", "#ffffff"), bottom="#1fa5a0", shoes="#ffffff",
         extras=dict(lashes=True, blush=True), build=0.92),
    # 12: cook: 朱大厨, 牛福来
    dict(name="cook", skin="warm", hair=("short", "#2a2020"),
         top=("gakuran", "#f6f4ee", "#c8c4b8"), bottom="#3a3a46", shoes="#2b2b2b",
         extras=dict(hat="beanie", hatcolour="#f6f4ee", mustache="#2a2020", blush=True),
         build=1.28),
    # 13: lady in black: 夜月, 冷霜
    dict(name="gothic", skin="pale", hair=("longstraight", "#141018"),
         top=("dress", "#2a2030", "#a01830"), bottom="skirt:#2a2030", shoes="#141018",
         extras=dict(lashes=True, lipstick="#a01830"), build=0.88, eyes="#7a1830"),
    # 14: host: 金富贵, 白先生
    dict(name="host", skin="light", hair=("slick", "#f0d060"),
         top=("whitesuit", "#f4f1ea", "#2a2a2a"), bottom="#f4f1ea", shoes="#8a5a2b",
         extras=dict(glasses="sun", chain="#e6b422"), build=0.98),
    # 15: granny: 孙奶奶, 韩阿婆
    dict(name="granny", skin="warm", hair=("bun", "#cfcfd4"),
         top=("cardigan", "#8e4a5e", "#f3ead8"), bottom="skirt:#5a4a44", shoes="#4a3526",
         extras=dict(glasses="round", earrings="#e8e8f0"), build=1.0),
    # 16: punk: 罗小天, 邓摇滚
    dict(name="punk", skin="light", hair=("mohawk", "#e23b3b"),
         top=("leather", "#2b2b30", "#c8c8c8"), bottom="#33364a", shoes="#111111",
         extras=dict(earrings="#c0c0c0", chain="#c0c0c0"), build=1.0),
    # 17: nurse: 沈丽, 方静
    dict(name="nurse", skin="light", hair=("bob", "#5a3a26"),
         top=("labcoat", "#f8f8fb", "#f29ab4"), bottom="#f29ab4", shoes="#ffffff",
         extras=dict(lashes=True, lipstick="#d0506a", blush=True), build=0.9),
    # 18: builder: 石大壮, 铁建军, 刘建国
    dict(name="builder", skin="brown", hair=("short", "#231b17"),
         top=("vest", "#3d6fb5", "#ff8a1e"), bottom="#3d6fb5", shoes="#5a3b1f",
         extras=dict(hat="hard", beard="#231b17"), build=1.12),
    # 19: lady with a bun: 欧阳雪, 贾夫人
    dict(name="bun", skin="light", hair=("bun", "#9a4a24"),
         top=("kimono", "#3f8f6a", "#f4e6c8"), bottom="skirt:#3f8f6a", shoes="#7a2a2a",
         extras=dict(lashes=True, lipstick="#c84a5a", necklace="#ffffff"), build=0.92),
    # 20: the faceless one in black: K, 影
    dict(name="shadow", skin="pale", hair=("short", "#121016"),
         top=("labcoat", "#25222c", "#121016"), bottom="#1a1820", shoes="#0e0e12",
         extras=dict(glasses="sun"), build=1.0),
]

assert len(CAST) == 21
