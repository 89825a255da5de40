"""Emblems of the house style, each drawn in a box of about 40 units centred on the origin (y down).
Recipes place them with `style.icon` or inside their own groups."""

EMBLEMS = {
    "gold": """
        <path d="M-16,0a16,16 0 1 0 32,0a16,16 0 1 0 -32,0Z" fill="#e08f1c" />
        <clipPath id="gold-gold-clip1">
        <path d="M-16,0a16,16 0 1 0 32,0a16,16 0 1 0 -32,0Z" />
        </clipPath>
        <g clip-path="url(#gold-gold-clip1)">
        <path d="M-16,0a16,16 0 1 0 32,0a16,16 0 1 0 -32,0Z" fill="#ffd23e" transform="translate(-2 -3)" />
        <circle cx="0" cy="0" r="10.5" fill="#f0a622" />
        <path d="M0.0,-8.0L2.4,-2.7L8.1,-2.1L3.8,1.7L5.0,7.4L0.0,4.5L-5.0,7.4L-3.8,1.7L-8.1,-2.1L-2.4,-2.7Z" fill="#fff0a0" />
        <path d="M-12,-4Q-10,-11 -3,-12.5" fill="none" stroke="#fffbe0" stroke-width="2.2" />
        </g>
        <path d="M-16,0a16,16 0 1 0 32,0a16,16 0 1 0 -32,0Z" fill="none" stroke="#2b1612" stroke-width="3" />
    """,
    "ruby": """
        <path d="M-9,-13H9L18,-3L0,17L-18,-3Z" fill="#f02c52" />
        <path d="M-9,-13L-6,-3H-18Z" fill="#ff8a9c" />
        <path d="M-9,-13H9L6,-3H-6Z" fill="#ff6480" />
        <path d="M6,-3H18L0,17Z" fill="#a8123c" />
        <path d="M-18,-3H-6L0,17Z" fill="#d51f48" />
        <path d="M-9,-13H9L18,-3L0,17L-18,-3Z" fill="none" stroke="#2b1612" stroke-width="3" />
        <g transform="translate(-5 -7) scale(0.5)">
        <path d="M0,-10Q1.5,-1.5 10,0Q1.5,1.5 0,10Q-1.5,1.5 -10,0Q-1.5,-1.5 0,-10Z" fill="#fff" />
        </g>
    """,
    "crystal": """
        <g transform="translate(-9 6) rotate(-30) scale(0.68)">
        <path d="M0,16L7,11L8,-9L0,-19Z" fill="#9558f0" />
        <g transform="scale(-1 1)">
        <path d="M0,16L7,11L8,-9L0,-19Z" fill="#dcb8ff" />
        <path d="M0,16L7,11L8,-9L0,-19" fill="none" stroke="#2b1612" stroke-width="2.6" />
        </g>
        <path d="M0,16L7,11L8,-9L0,-19" fill="none" stroke="#2b1612" stroke-width="2.6" />
        </g>
        <g transform="translate(9 7) rotate(32) scale(0.62)">
        <path d="M0,16L7,11L8,-9L0,-19Z" fill="#9558f0" />
        <g transform="scale(-1 1)">
        <path d="M0,16L7,11L8,-9L0,-19Z" fill="#dcb8ff" />
        <path d="M0,16L7,11L8,-9L0,-19" fill="none" stroke="#2b1612" stroke-width="2.6" />
        </g>
        <path d="M0,16L7,11L8,-9L0,-19" fill="none" stroke="#2b1612" stroke-width="2.6" />
        </g>
        <path d="M0,16L7,11L8,-9L0,-19Z" fill="#9558f0" />
        <g transform="scale(-1 1)">
        <path d="M0,16L7,11L8,-9L0,-19Z" fill="#dcb8ff" />
        <path d="M0,16L7,11L8,-9L0,-19" fill="none" stroke="#2b1612" stroke-width="2.6" />
        </g>
        <path d="M0,16L7,11L8,-9L0,-19" fill="none" stroke="#2b1612" stroke-width="2.6" />
        <path d="M-4,-7V4" fill="none" stroke="#fff" stroke-width="2" />
    """,
    "jelly": """
        <path d="M-16,-2C-16,-20 6,-19 6,-9C6,-3 17,-7 18,4C19,18 -16,22 -16,-2Z" fill="#3cae48" />
        <clipPath id="jelly-jelly-clip1">
        <path d="M-16,-2C-16,-20 6,-19 6,-9C6,-3 17,-7 18,4C19,18 -16,22 -16,-2Z" />
        </clipPath>
        <g clip-path="url(#jelly-jelly-clip1)">
        <path d="M-16,-2C-16,-20 6,-19 6,-9C6,-3 17,-7 18,4C19,18 -16,22 -16,-2Z" fill="#8aea56" transform="translate(-2 -4)" />
        <path d="M-11,-3Q-11,-11 -5,-12" fill="none" stroke="#fff" stroke-width="3" />
        <circle cx="8" cy="3" r="2.4" fill="#d8ffa8" />
        <circle cx="-1" cy="6" r="1.6" fill="#d8ffa8" />
        </g>
        <path d="M-16,-2C-16,-20 6,-19 6,-9C6,-3 17,-7 18,4C19,18 -16,22 -16,-2Z" fill="none" stroke="#2b1612" stroke-width="3" />
        <circle cx="14" cy="-13" r="3.4" fill="#8aea56" stroke="#2b1612" stroke-width="2" />
    """,
    "medal": """
        <path d="M-14,-18H-3L6,-2H-5Z" fill="#3f7fe0" stroke="#2b1612" stroke-width="2.5" />
        <path d="M14,-18H3L-6,-2H5Z" fill="#e8453c" stroke="#2b1612" stroke-width="2.5" />
        <path d="M-12,6a12,12 0 1 0 24,0a12,12 0 1 0 -24,0Z" fill="#93a5c0" />
        <clipPath id="medal-medal-clip1">
        <path d="M-12,6a12,12 0 1 0 24,0a12,12 0 1 0 -24,0Z" />
        </clipPath>
        <g clip-path="url(#medal-medal-clip1)">
        <path d="M-12,6a12,12 0 1 0 24,0a12,12 0 1 0 -24,0Z" fill="#eef3fa" transform="translate(-2 -2)" />
        <path d="M0.0,-2.0L2.1,3.1L7.6,3.5L3.4,7.1L4.7,12.5L0.0,9.6L-4.7,12.5L-3.4,7.1L-7.6,3.5L-2.1,3.1Z" fill="#d9822e" />
        </g>
        <path d="M-12,6a12,12 0 1 0 24,0a12,12 0 1 0 -24,0Z" fill="none" stroke="#2b1612" stroke-width="3" />
    """,
    "divine_water": """
        <path d="M-4,-12H4V-7Q15,-3 15,6Q14,17 0,17Q-14,17 -15,6Q-15,-3 -4,-7Z" fill="#2394e0" />
        <clipPath id="divine-water-divine-water-clip1">
        <path d="M-4,-12H4V-7Q15,-3 15,6Q14,17 0,17Q-14,17 -15,6Q-15,-3 -4,-7Z" />
        </clipPath>
        <g clip-path="url(#divine-water-divine-water-clip1)">
        <path d="M-4,-12H4V-7Q15,-3 15,6Q14,17 0,17Q-14,17 -15,6Q-15,-3 -4,-7Z" fill="#4fdcff" transform="translate(-3 -3)" />
        <path d="M-16,1Q-8,-3 0,1T16,0V-14H-16Z" fill="#e4fbff" />
        <g transform="translate(0 8) scale(0.6)">
        <path d="M0,-10Q1.5,-1.5 10,0Q1.5,1.5 0,10Q-1.5,1.5 -10,0Q-1.5,-1.5 0,-10Z" fill="#fff" />
        </g>
        </g>
        <path d="M-4,-12H4V-7Q15,-3 15,6Q14,17 0,17Q-14,17 -15,6Q-15,-3 -4,-7Z" fill="none" stroke="#2b1612" stroke-width="3" />
        <rect x="-7" y="-18" width="14" height="7" rx="3" fill="#e6ac48" stroke="#2b1612" stroke-width="2.5" />
        <path d="M12,-5Q14,-14 20,-14Q21,-5 15,0Z" fill="#fff" stroke="#2b1612" stroke-width="2" />
        <g transform="scale(-1 1)">
        <path d="M12,-5Q14,-14 20,-14Q21,-5 15,0Z" fill="#fff" stroke="#2b1612" stroke-width="2" />
        </g>
    """,
    "gear": """
        <path d="M13.5,-3.6L19.8,-3.1L19.8,3.1L13.5,3.6L12.1,7.0L16.2,11.8L11.8,16.2L7.0,12.1L3.6,13.5L3.1,19.8L-3.1,19.8L-3.6,13.5L-7.0,12.1L-11.8,16.2L-16.2,11.8L-12.1,7.0L-13.5,3.6L-19.8,3.1L-19.8,-3.1L-13.5,-3.6L-12.1,-7.0L-16.2,-11.8L-11.8,-16.2L-7.0,-12.1L-3.6,-13.5L-3.1,-19.8L3.1,-19.8L3.6,-13.5L7.0,-12.1L11.8,-16.2L16.2,-11.8L12.1,-7.0Z" fill="#93a5c0" />
        <clipPath id="gear-gear-clip1">
        <path d="M13.5,-3.6L19.8,-3.1L19.8,3.1L13.5,3.6L12.1,7.0L16.2,11.8L11.8,16.2L7.0,12.1L3.6,13.5L3.1,19.8L-3.1,19.8L-3.6,13.5L-7.0,12.1L-11.8,16.2L-16.2,11.8L-12.1,7.0L-13.5,3.6L-19.8,3.1L-19.8,-3.1L-13.5,-3.6L-12.1,-7.0L-16.2,-11.8L-11.8,-16.2L-7.0,-12.1L-3.6,-13.5L-3.1,-19.8L3.1,-19.8L3.6,-13.5L7.0,-12.1L11.8,-16.2L16.2,-11.8L12.1,-7.0Z" />
        </clipPath>
        <g clip-path="url(#gear-gear-clip1)">
        <path d="M13.5,-3.6L19.8,-3.1L19.8,3.1L13.5,3.6L12.1,7.0L16.2,11.8L11.8,16.2L7.0,12.1L3.6,13.5L3.1,19.8L-3.1,19.8L-3.6,13.5L-7.0,12.1L-11.8,16.2L-16.2,11.8L-12.1,7.0L-13.5,3.6L-19.8,3.1L-19.8,-3.1L-13.5,-3.6L-12.1,-7.0L-16.2,-11.8L-11.8,-16.2L-7.0,-12.1L-3.6,-13.5L-3.1,-19.8L3.1,-19.8L3.6,-13.5L7.0,-12.1L11.8,-16.2L16.2,-11.8L12.1,-7.0Z" fill="#dbe6f0" transform="translate(-2 -3)" />
        </g>
        <path d="M13.5,-3.6L19.8,-3.1L19.8,3.1L13.5,3.6L12.1,7.0L16.2,11.8L11.8,16.2L7.0,12.1L3.6,13.5L3.1,19.8L-3.1,19.8L-3.6,13.5L-7.0,12.1L-11.8,16.2L-16.2,11.8L-12.1,7.0L-13.5,3.6L-19.8,3.1L-19.8,-3.1L-13.5,-3.6L-12.1,-7.0L-16.2,-11.8L-11.8,-16.2L-7.0,-12.1L-3.6,-13.5L-3.1,-19.8L3.1,-19.8L3.6,-13.5L7.0,-12.1L11.8,-16.2L16.2,-11.8L12.1,-7.0Z" fill="none" stroke="#2b1612" stroke-width="3" />
        <circle cx="0" cy="0" r="6.5" fill="#3a2620" stroke="#2b1612" stroke-width="3" />
    """,
    "lock": """
        <path d="M-7,-2V-9A7,7 0 0 1 7,-9V-2" fill="none" stroke="#2b1612" stroke-width="8.5" />
        <path d="M-7,-2V-9A7,7 0 0 1 7,-9V-2" fill="none" stroke="#dbe6f0" stroke-width="3.5" />
        <path d="M-8,-4h16q4,0 4,4v11q0,4 -4,4h-16q-4,0 -4,-4v-11q0,-4 4,-4Z" fill="#a86c26" />
        <clipPath id="lock-lock-clip1">
        <path d="M-8,-4h16q4,0 4,4v11q0,4 -4,4h-16q-4,0 -4,-4v-11q0,-4 4,-4Z" />
        </clipPath>
        <g clip-path="url(#lock-lock-clip1)">
        <path d="M-8,-4h16q4,0 4,4v11q0,4 -4,4h-16q-4,0 -4,-4v-11q0,-4 4,-4Z" fill="#e6ac48" transform="translate(-2 -3)" />
        </g>
        <path d="M-8,-4h16q4,0 4,4v11q0,4 -4,4h-16q-4,0 -4,-4v-11q0,-4 4,-4Z" fill="none" stroke="#2b1612" stroke-width="3" />
        <circle cx="0" cy="3" r="2.8" fill="#2b1612" />
        <path d="M0,4V9" fill="none" stroke="#2b1612" stroke-width="3" />
    """,
    "bolt": """
        <path d="M4,-20L-13,3H-2L-6,20L13,-6H2L9,-20Z" fill="#ffb02a" />
        <clipPath id="bolt-bolt-clip1">
        <path d="M4,-20L-13,3H-2L-6,20L13,-6H2L9,-20Z" />
        </clipPath>
        <g clip-path="url(#bolt-bolt-clip1)">
        <path d="M4,-20L-13,3H-2L-6,20L13,-6H2L9,-20Z" fill="#fff06a" transform="translate(-3 -1)" />
        </g>
        <path d="M4,-20L-13,3H-2L-6,20L13,-6H2L9,-20Z" fill="none" stroke="#2b1612" stroke-width="3" />
    """,
    "heart": """
        <path d="M0,16C-28,-2 -13,-23 0,-9C13,-23 28,-2 0,16Z" fill="#a82836" />
        <clipPath id="heart-heart-clip1">
        <path d="M0,16C-28,-2 -13,-23 0,-9C13,-23 28,-2 0,16Z" />
        </clipPath>
        <g clip-path="url(#heart-heart-clip1)">
        <path d="M0,16C-28,-2 -13,-23 0,-9C13,-23 28,-2 0,16Z" fill="#ff5a64" transform="translate(-3 -3)" />
        <ellipse cx="-8" cy="-6" rx="4" ry="2.5" fill="#fff" opacity="0.8" transform="rotate(-40 -8 -6)" />
        </g>
        <path d="M0,16C-28,-2 -13,-23 0,-9C13,-23 28,-2 0,16Z" fill="none" stroke="#2b1612" stroke-width="3" />
    """,
    "flame": """
        <path d="M0,18C-14,18 -19,6 -13,-5Q-11,0 -8,0C-10,-10 -3,-17 3,-22C2,-13 10,-11 11,-4Q14,-6 14,-10C21,2 16,18 0,18Z" fill="#ff7424" stroke="#2b1612" stroke-width="3" />
        <g transform="translate(0 6) scale(0.66)">
        <path d="M0,18C-14,18 -19,6 -13,-5Q-11,0 -8,0C-10,-10 -3,-17 3,-22C2,-13 10,-11 11,-4Q14,-6 14,-10C21,2 16,18 0,18Z" fill="#ffc83a" />
        </g>
        <g transform="translate(0 11) scale(0.36)">
        <path d="M0,18C-14,18 -19,6 -13,-5Q-11,0 -8,0C-10,-10 -3,-17 3,-22C2,-13 10,-11 11,-4Q14,-6 14,-10C21,2 16,18 0,18Z" fill="#fff7c8" />
        </g>
    """,
    "attack": """
        <g transform="rotate(45)">
        <path d="M0,4H4V-12L0,-17Z" fill="#93a5c0" />
        <g transform="scale(-1 1)">
        <path d="M0,4H4V-12L0,-17Z" fill="#fff" />
        <path d="M0,4H4V-12L0,-17" fill="none" stroke="#2b1612" stroke-width="2" />
        </g>
        <path d="M0,4H4V-12L0,-17" fill="none" stroke="#2b1612" stroke-width="2" />
        <rect x="-2" y="5" width="4" height="8" rx="1" fill="#a8683a" stroke="#2b1612" stroke-width="2" />
        <rect x="-7.5" y="2" width="15" height="4.5" rx="2" fill="#e6ac48" stroke="#2b1612" stroke-width="2" />
        </g>
    """,
    "up": """
        <path d="M0,-10L10,1H4.5V9H-4.5V1H-10Z" fill="#7bff71" stroke="#2b1612" stroke-width="2.5" />
    """,
    "clover": """
        <path d="M0,2Q2,14 9,19" fill="none" stroke="#2b1612" stroke-width="8" />
        <path d="M0,2Q2,14 9,19" fill="none" stroke="#3cae48" stroke-width="3" />
        <g transform="rotate(35)">
        <path d="M0,0C-17,-10 -8,-24 0,-15C8,-24 17,-10 0,0Z" fill="#3cae48" />
        <clipPath id="clover-clover-clip1">
        <path d="M0,0C-17,-10 -8,-24 0,-15C8,-24 17,-10 0,0Z" />
        </clipPath>
        <g clip-path="url(#clover-clover-clip1)">
        <path d="M0,0C-17,-10 -8,-24 0,-15C8,-24 17,-10 0,0Z" fill="#8aea56" transform="translate(-1 -3)" />
        </g>
        <path d="M0,0C-17,-10 -8,-24 0,-15C8,-24 17,-10 0,0Z" fill="none" stroke="#2b1612" stroke-width="2.5" />
        </g>
        <g transform="rotate(125)">
        <path d="M0,0C-17,-10 -8,-24 0,-15C8,-24 17,-10 0,0Z" fill="#3cae48" />
        <clipPath id="clover-clover-clip2">
        <path d="M0,0C-17,-10 -8,-24 0,-15C8,-24 17,-10 0,0Z" />
        </clipPath>
        <g clip-path="url(#clover-clover-clip2)">
        <path d="M0,0C-17,-10 -8,-24 0,-15C8,-24 17,-10 0,0Z" fill="#8aea56" transform="translate(-1 -3)" />
        </g>
        <path d="M0,0C-17,-10 -8,-24 0,-15C8,-24 17,-10 0,0Z" fill="none" stroke="#2b1612" stroke-width="2.5" />
        </g>
        <g transform="rotate(215)">
        <path d="M0,0C-17,-10 -8,-24 0,-15C8,-24 17,-10 0,0Z" fill="#3cae48" />
        <clipPath id="clover-clover-clip3">
        <path d="M0,0C-17,-10 -8,-24 0,-15C8,-24 17,-10 0,0Z" />
        </clipPath>
        <g clip-path="url(#clover-clover-clip3)">
        <path d="M0,0C-17,-10 -8,-24 0,-15C8,-24 17,-10 0,0Z" fill="#8aea56" transform="translate(-1 -3)" />
        </g>
        <path d="M0,0C-17,-10 -8,-24 0,-15C8,-24 17,-10 0,0Z" fill="none" stroke="#2b1612" stroke-width="2.5" />
        </g>
        <g transform="rotate(305)">
        <path d="M0,0C-17,-10 -8,-24 0,-15C8,-24 17,-10 0,0Z" fill="#3cae48" />
        <clipPath id="clover-clover-clip4">
        <path d="M0,0C-17,-10 -8,-24 0,-15C8,-24 17,-10 0,0Z" />
        </clipPath>
        <g clip-path="url(#clover-clover-clip4)">
        <path d="M0,0C-17,-10 -8,-24 0,-15C8,-24 17,-10 0,0Z" fill="#8aea56" transform="translate(-1 -3)" />
        </g>
        <path d="M0,0C-17,-10 -8,-24 0,-15C8,-24 17,-10 0,0Z" fill="none" stroke="#2b1612" stroke-width="2.5" />
        </g>
    """,
    "anvil": """
        <path d="M-24,-12H22V-3Q10,-2 9,5Q10,10 17,11V18H-13V11Q-6,10 -5,5Q-6,0 -12,-1Q-22,-3 -24,-12Z" fill="#69718a" />
        <clipPath id="anvil-anvil-clip1">
        <path d="M-24,-12H22V-3Q10,-2 9,5Q10,10 17,11V18H-13V11Q-6,10 -5,5Q-6,0 -12,-1Q-22,-3 -24,-12Z" />
        </clipPath>
        <g clip-path="url(#anvil-anvil-clip1)">
        <path d="M-24,-12H22V-3Q10,-2 9,5Q10,10 17,11V18H-13V11Q-6,10 -5,5Q-6,0 -12,-1Q-22,-3 -24,-12Z" fill="#a9b6cc" transform="translate(-3 -3)" />
        <rect x="-24" y="-12" width="48" height="5" fill="#eef3fa" />
        </g>
        <path d="M-24,-12H22V-3Q10,-2 9,5Q10,10 17,11V18H-13V11Q-6,10 -5,5Q-6,0 -12,-1Q-22,-3 -24,-12Z" fill="none" stroke="#2b1612" stroke-width="3" />
        <path d="M-6,-18L-10,-23M3,-18V-25M12,-18L16,-23" fill="none" stroke="#fff06a" stroke-width="3" />
    """,
    "book": """
        <rect x="-16" y="-14" width="34" height="35" rx="4" fill="#fff1d2" stroke="#2b1612" stroke-width="3" />
        <path d="M-10,17H16" fill="none" stroke="#c9a877" stroke-width="2" />
        <path d="M-14,-21h28q4,0 4,4v27q0,4 -4,4h-28q-4,0 -4,-4v-27q0,-4 4,-4Z" fill="#2f5bb8" />
        <clipPath id="book-book-clip1">
        <path d="M-14,-21h28q4,0 4,4v27q0,4 -4,4h-28q-4,0 -4,-4v-27q0,-4 4,-4Z" />
        </clipPath>
        <g clip-path="url(#book-book-clip1)">
        <path d="M-14,-21h28q4,0 4,4v27q0,4 -4,4h-28q-4,0 -4,-4v-27q0,-4 4,-4Z" fill="#4f8ff0" transform="translate(-2 -3)" />
        <rect x="-18" y="-21" width="7" height="36" fill="#2f5bb8" />
        </g>
        <path d="M-14,-21h28q4,0 4,4v27q0,4 -4,4h-28q-4,0 -4,-4v-27q0,-4 4,-4Z" fill="none" stroke="#2b1612" stroke-width="3" />
        <path d="M3.0,-14.0L5.7,-7.7L12.5,-7.1L7.4,-2.6L8.9,4.1L3.0,0.6L-2.9,4.1L-1.4,-2.6L-6.5,-7.1L0.3,-7.7Z" fill="#ffe478" stroke="#2b1612" stroke-width="2" />
        <path d="M5,15V26L9,23L13,26V15Z" fill="#e8453c" stroke="#2b1612" stroke-width="2" />
    """,
    "artifact": """
        <path d="M12,-13Q24,-14 20,-5Q17,0 10,1" fill="none" stroke="#2b1612" stroke-width="7.1" />
        <path d="M12,-13Q24,-14 20,-5Q17,0 10,1" fill="none" stroke="#e6ac48" stroke-width="2.5" />
        <g transform="scale(-1 1)">
        <path d="M12,-13Q24,-14 20,-5Q17,0 10,1" fill="none" stroke="#2b1612" stroke-width="7.1" />
        <path d="M12,-13Q24,-14 20,-5Q17,0 10,1" fill="none" stroke="#e6ac48" stroke-width="2.5" />
        </g>
        <path d="M-15,-19H15Q16,2 4,7V13Q13,15 13,21H-13Q-13,15 -4,13V7Q-16,2 -15,-19Z" fill="#d0851c" />
        <clipPath id="artifact-artifact-clip1">
        <path d="M-15,-19H15Q16,2 4,7V13Q13,15 13,21H-13Q-13,15 -4,13V7Q-16,2 -15,-19Z" />
        </clipPath>
        <g clip-path="url(#artifact-artifact-clip1)">
        <path d="M-15,-19H15Q16,2 4,7V13Q13,15 13,21H-13Q-13,15 -4,13V7Q-16,2 -15,-19Z" fill="#ffd23e" transform="translate(-4 -1)" />
        <path d="M-10,-14Q-10,-6 -7,-2" fill="none" stroke="#fffbe0" stroke-width="2.5" />
        </g>
        <path d="M-15,-19H15Q16,2 4,7V13Q13,15 13,21H-13Q-13,15 -4,13V7Q-16,2 -15,-19Z" fill="none" stroke="#2b1612" stroke-width="3" />
        <path d="M1,-13.9l5.5,6.9l-5.5,6.9l-5.5,-6.9Z" fill="#bc48ff" stroke="#2b1612" stroke-width="2" />
        <path d="M1,-11.7v4.7h-3.6Z" fill="#fff" opacity="0.8" />
    """,
    "helm": """
        <path d="M-3,-14Q-6,-27 8,-26Q20,-25 22,-13Q12,-19 5,-12Z" fill="#a82836" />
        <clipPath id="helm-helm-clip1">
        <path d="M-3,-14Q-6,-27 8,-26Q20,-25 22,-13Q12,-19 5,-12Z" />
        </clipPath>
        <g clip-path="url(#helm-helm-clip1)">
        <path d="M-3,-14Q-6,-27 8,-26Q20,-25 22,-13Q12,-19 5,-12Z" fill="#e8453c" transform="translate(-1 -3)" />
        </g>
        <path d="M-3,-14Q-6,-27 8,-26Q20,-25 22,-13Q12,-19 5,-12Z" fill="none" stroke="#2b1612" stroke-width="3" />
        <path d="M-18,17V0Q-17,-17 0,-17Q17,-17 18,0V17L0,22Z" fill="#93a5c0" />
        <clipPath id="helm-helm-clip2">
        <path d="M-18,17V0Q-17,-17 0,-17Q17,-17 18,0V17L0,22Z" />
        </clipPath>
        <g clip-path="url(#helm-helm-clip2)">
        <path d="M-18,17V0Q-17,-17 0,-17Q17,-17 18,0V17L0,22Z" fill="#dbe6f0" transform="translate(-4 -2)" />
        </g>
        <path d="M-18,17V0Q-17,-17 0,-17Q17,-17 18,0V17L0,22Z" fill="none" stroke="#2b1612" stroke-width="3" />
        <path d="M-12,0H12V5H3V16H-3V5H-12Z" fill="#2b1612" stroke="#2b1612" stroke-width="1" />
        <rect x="-3" y="-18" width="6" height="15" rx="2" fill="#e6ac48" stroke="#2b1612" stroke-width="2" />
    """,
    "gate": """
        <path d="M-22,20V-2Q-21,-22 0,-22Q21,-22 22,-2V20Z" fill="#706c94" />
        <clipPath id="gate-gate-clip1">
        <path d="M-22,20V-2Q-21,-22 0,-22Q21,-22 22,-2V20Z" />
        </clipPath>
        <g clip-path="url(#gate-gate-clip1)">
        <path d="M-22,20V-2Q-21,-22 0,-22Q21,-22 22,-2V20Z" fill="#a8a6c4" transform="translate(-3 -2)" />
        <path d="M-22,8H22M-21,-6L-10,-2M21,-6L10,-2M-9,-21L-5,-10M9,-21L5,-10" fill="none" stroke="#2b1612" stroke-width="1.8" />
        </g>
        <path d="M-22,20V-2Q-21,-22 0,-22Q21,-22 22,-2V20Z" fill="none" stroke="#2b1612" stroke-width="3" />
        <path d="M-12,20V0Q-11,-12 0,-12Q11,-12 12,0V20Z" fill="#3a1a5c" stroke="#2b1612" stroke-width="3" />
        <ellipse cx="0" cy="12" rx="13" ry="13" fill="#b48cff" opacity="0.3" />
        <ellipse cx="4.5" cy="3" rx="2.4" ry="3.2" fill="#ffea00" />
        <g transform="scale(-1 1)">
        <ellipse cx="4.5" cy="3" rx="2.4" ry="3.2" fill="#ffea00" />
        </g>
    """,
    "shop": """
        <rect x="-18" y="-6" width="36" height="26" rx="2" fill="#54301f" stroke="#2b1612" stroke-width="3" />
        <g transform="translate(0 7) scale(0.5)">
        <path d="M-16,0a16,16 0 1 0 32,0a16,16 0 1 0 -32,0Z" fill="#e08f1c" />
        <clipPath id="shop-gold-clip1">
        <path d="M-16,0a16,16 0 1 0 32,0a16,16 0 1 0 -32,0Z" />
        </clipPath>
        <g clip-path="url(#shop-gold-clip1)">
        <path d="M-16,0a16,16 0 1 0 32,0a16,16 0 1 0 -32,0Z" fill="#ffd23e" transform="translate(-2 -3)" />
        <circle cx="0" cy="0" r="10.5" fill="#f0a622" />
        <path d="M0.0,-8.0L2.4,-2.7L8.1,-2.1L3.8,1.7L5.0,7.4L0.0,4.5L-5.0,7.4L-3.8,1.7L-8.1,-2.1L-2.4,-2.7Z" fill="#fff0a0" />
        <path d="M-12,-4Q-10,-11 -3,-12.5" fill="none" stroke="#fffbe0" stroke-width="2.2" />
        </g>
        <path d="M-16,0a16,16 0 1 0 32,0a16,16 0 1 0 -32,0Z" fill="none" stroke="#2b1612" stroke-width="3" />
        </g>
        <rect x="-21" y="11" width="42" height="10" rx="2" fill="#a8683a" stroke="#2b1612" stroke-width="3" />
        <path d="M-17,-20H17L23,-5Q19,3 14,-3Q9,3 4.5,-3Q0,3 -4.5,-3Q-9,3 -14,-3Q-19,3 -23,-5Z" fill="#a82836" />
        <clipPath id="shop-shop-clip1">
        <path d="M-17,-20H17L23,-5Q19,3 14,-3Q9,3 4.5,-3Q0,3 -4.5,-3Q-9,3 -14,-3Q-19,3 -23,-5Z" />
        </clipPath>
        <g clip-path="url(#shop-shop-clip1)">
        <path d="M-17,-20H17L23,-5Q19,3 14,-3Q9,3 4.5,-3Q0,3 -4.5,-3Q-9,3 -14,-3Q-19,3 -23,-5Z" fill="#e8453c" transform="translate(0 -3)" />
        <path d="M3,-20H10L14,2H4.5Z" fill="#fff1d2" />
        <g transform="scale(-1 1)">
        <path d="M3,-20H10L14,2H4.5Z" fill="#fff1d2" />
        </g>
        </g>
        <path d="M-17,-20H17L23,-5Q19,3 14,-3Q9,3 4.5,-3Q0,3 -4.5,-3Q-9,3 -14,-3Q-19,3 -23,-5Z" fill="none" stroke="#2b1612" stroke-width="3" />
    """,
    "scroll": """
        <path d="M-15,-17H15V17H-15Z" fill="#dfb878" />
        <clipPath id="scroll-scroll-clip1">
        <path d="M-15,-17H15V17H-15Z" />
        </clipPath>
        <g clip-path="url(#scroll-scroll-clip1)">
        <path d="M-15,-17H15V17H-15Z" fill="#ffeec2" transform="translate(-3 0)" />
        </g>
        <path d="M-15,-17H15V17H-15Z" fill="none" stroke="#2b1612" stroke-width="3" />
        <rect x="-20" y="-22" width="38" height="9" rx="4.5" fill="#f1d49a" stroke="#2b1612" stroke-width="3" />
        <rect x="-18" y="13" width="38" height="9" rx="4.5" fill="#f1d49a" stroke="#2b1612" stroke-width="3" />
        <path d="M0,-8V1" fill="none" stroke="#e8453c" stroke-width="5" />
        <circle cx="0" cy="8" r="2.7" fill="#e8453c" />
    """,
    "parcel": """
        <path d="M0,-1L20,-11V12L0,22Z" fill="#a8683a" stroke="#2b1612" stroke-width="3" />
        <path d="M0,-1L-20,-11V12L0,22Z" fill="#d9954e" stroke="#2b1612" stroke-width="3" />
        <path d="M0,-21L20,-11L0,-1L-20,-11Z" fill="#f5c07a" stroke="#2b1612" stroke-width="3" />
        <path d="M-13,-14.5L-6,-18L13,-8V3L7,6V-4.5Z" fill="#fff1d2" stroke="#2b1612" stroke-width="2" />
        <path d="M-15,6L-7,10" fill="none" stroke="#2b1612" stroke-width="2" />
    """,
    "skull": """
        <path d="M-7,13V8Q-15,6 -14,-3Q-13,-14 0,-14Q13,-14 14,-3Q15,6 7,8V13Z" fill="#d9b98c" />
        <clipPath id="skull-skull-clip1">
        <path d="M-7,13V8Q-15,6 -14,-3Q-13,-14 0,-14Q13,-14 14,-3Q15,6 7,8V13Z" />
        </clipPath>
        <g clip-path="url(#skull-skull-clip1)">
        <path d="M-7,13V8Q-15,6 -14,-3Q-13,-14 0,-14Q13,-14 14,-3Q15,6 7,8V13Z" fill="#fff1d2" transform="translate(-2 -2)" />
        </g>
        <path d="M-7,13V8Q-15,6 -14,-3Q-13,-14 0,-14Q13,-14 14,-3Q15,6 7,8V13Z" fill="none" stroke="#2b1612" stroke-width="2.5" />
        <ellipse cx="5.5" cy="-1" rx="3.6" ry="4" fill="#2b1612" />
        <path d="M2.4,9V13" fill="none" stroke="#2b1612" stroke-width="1.6" />
        <g transform="scale(-1 1)">
        <ellipse cx="5.5" cy="-1" rx="3.6" ry="4" fill="#2b1612" />
        <path d="M2.4,9V13" fill="none" stroke="#2b1612" stroke-width="1.6" />
        </g>
    """,
    "potion": """
        <path d="M-5,-16H5V-9Q17,-5 17,6Q16,20 0,20Q-16,20 -17,6Q-17,-5 -5,-9Z" fill="#c01e48" />
        <clipPath id="potion-potion-clip1">
        <path d="M-5,-16H5V-9Q17,-5 17,6Q16,20 0,20Q-16,20 -17,6Q-17,-5 -5,-9Z" />
        </clipPath>
        <g clip-path="url(#potion-potion-clip1)">
        <path d="M-5,-16H5V-9Q17,-5 17,6Q16,20 0,20Q-16,20 -17,6Q-17,-5 -5,-9Z" fill="#ff4f6a" transform="translate(-3 -4)" />
        <path d="M-18,-1Q-8,-5 0,-1T18,-2V-18H-18Z" fill="#ffe6ea" />
        <path d="M0,4V14M-5,9H5" fill="none" stroke="#fff" stroke-width="3.5" />
        <path d="M-12,3Q-13,8 -10,12" fill="none" stroke="#fff" stroke-width="2" opacity="0.7" />
        </g>
        <path d="M-5,-16H5V-9Q17,-5 17,6Q16,20 0,20Q-16,20 -17,6Q-17,-5 -5,-9Z" fill="none" stroke="#2b1612" stroke-width="3" />
        <rect x="-4.5" y="-25" width="9" height="8" rx="2" fill="#a8683a" stroke="#2b1612" stroke-width="2.5" />
        <rect x="-8" y="-19" width="16" height="5" rx="2.5" fill="#ffe6ea" stroke="#2b1612" stroke-width="2.5" />
    """,
    "crown": """
        <path d="M-34,0L-43,-40L-20,-23L0,-50L20,-23L43,-40L34,0Q0,9 -34,0Z" fill="#dc9020" />
        <clipPath id="crown-crown-clip1">
        <path d="M-34,0L-43,-40L-20,-23L0,-50L20,-23L43,-40L34,0Q0,9 -34,0Z" />
        </clipPath>
        <g clip-path="url(#crown-crown-clip1)">
        <path d="M-34,0L-43,-40L-20,-23L0,-50L20,-23L43,-40L34,0Q0,9 -34,0Z" fill="#ffd23e" transform="translate(-7 -2)" />
        <path d="M-34,-29L-30,-14" fill="none" stroke="#fffbe0" stroke-width="3" />
        </g>
        <path d="M-34,0L-43,-40L-20,-23L0,-50L20,-23L43,-40L34,0Q0,9 -34,0Z" fill="none" stroke="#2b1612" stroke-width="3" />
        <circle cx="43" cy="-42" r="5.5" fill="#ffe39a" stroke="#2b1612" stroke-width="3" />
        <g transform="scale(-1 1)">
        <circle cx="43" cy="-42" r="5.5" fill="#ffe39a" stroke="#2b1612" stroke-width="3" />
        </g>
        <circle cx="0" cy="-52" r="6.5" fill="#ffe39a" stroke="#2b1612" stroke-width="3" />
        <path d="M-37,-8Q0,0 37,-8L36,4Q0,13 -36,4Z" fill="#e6ac48" stroke="#2b1612" stroke-width="3" />
        <path d="M0,-28.4l7.5,9.4l-7.5,9.4l-7.5,-9.4Z" fill="#f02c52" stroke="#2b1612" stroke-width="2" />
        <path d="M0,-25.4v6.4h-4.9Z" fill="#fff" opacity="0.8" />
        <circle cx="22" cy="1" r="3" fill="#67f2ff" stroke="#2b1612" stroke-width="1.6" />
        <g transform="scale(-1 1)">
        <circle cx="22" cy="1" r="3" fill="#67f2ff" stroke="#2b1612" stroke-width="1.6" />
        </g>
    """,
    "ingot": """
        <path d="M-20,0L-15,-13H15L20,0Z" fill="#e8a028" stroke="#2b1612" stroke-width="2.5" />
        <path d="M-13.5,-11.5H13.5L15,-7H-15Z" fill="#ffe98a" />
    """,
    "ornament_wing": """
        <path d="M0,0Q4,-16 25,-27Q27,-19 21,-14Q26,-14 26,-13Q24,-6 17,-4Q20,-2 20,-1Q10,7 0,0Z" fill="#e0c4f4" />
        <clipPath id="ornament-wing-ornament-wing-clip1">
        <path d="M0,0Q4,-16 25,-27Q27,-19 21,-14Q26,-14 26,-13Q24,-6 17,-4Q20,-2 20,-1Q10,7 0,0Z" />
        </clipPath>
        <g clip-path="url(#ornament-wing-ornament-wing-clip1)">
        <path d="M0,0Q4,-16 25,-27Q27,-19 21,-14Q26,-14 26,-13Q24,-6 17,-4Q20,-2 20,-1Q10,7 0,0Z" fill="#fff" transform="translate(-1 -3)" />
        </g>
        <path d="M0,0Q4,-16 25,-27Q27,-19 21,-14Q26,-14 26,-13Q24,-6 17,-4Q20,-2 20,-1Q10,7 0,0Z" fill="none" stroke="#2b1612" stroke-width="2.4" />
    """,
    "sparkle": """
        <path d="M0,-10Q1.5,-1.5 10,0Q1.5,1.5 0,10Q-1.5,1.5 -10,0Q-1.5,-1.5 0,-10Z" fill="#fff" />
    """,
    "flame": """
        <path d="M0,18C-14,18 -19,6 -13,-5Q-11,0 -8,0C-10,-10 -3,-17 3,-22C2,-13 10,-11 11,-4Q14,-6 14,-10C21,2 16,18 0,18Z" fill="#ff7424" />
        <g transform="translate(0 6) scale(0.66)">
        <path d="M0,18C-14,18 -19,6 -13,-5Q-11,0 -8,0C-10,-10 -3,-17 3,-22C2,-13 10,-11 11,-4Q14,-6 14,-10C21,2 16,18 0,18Z" fill="#ffc83a" />
        </g>
        <g transform="translate(0 11) scale(0.36)">
        <path d="M0,18C-14,18 -19,6 -13,-5Q-11,0 -8,0C-10,-10 -3,-17 3,-22C2,-13 10,-11 11,-4Q14,-6 14,-10C21,2 16,18 0,18Z" fill="#fff7c8" />
        </g>
    """,
    "tongs": """
        <path d="M-7,62L-3,26L7,10Q7,2 2,0M7,62L3,26L-7,10Q-7,2 -2,0" fill="none" stroke="#2b1612" stroke-width="7.4" />
        <path d="M-7,62L-3,26L7,10Q7,2 2,0M7,62L3,26L-7,10Q-7,2 -2,0" fill="none" stroke="#8a93ac" stroke-width="3" />
        <circle cx="0" cy="21" r="3" fill="#e6ac48" stroke="#2b1612" stroke-width="1.8" />
    """,
    "torch": """
        <ellipse cx="0" cy="-14" rx="105" ry="105" fill="#b48cff" opacity="0.3" opacity="0.7" />
        <rect x="-8" y="14" width="16" height="18" rx="4" fill="#444a60" stroke="#2b1612" stroke-width="2.5" />
        <path d="M-5,0H5L3,28H-3Z" fill="#a8683a" stroke="#2b1612" stroke-width="2.5" />
        <g transform="translate(0 -22) scale(1.05)">
        <path d="M0,18C-14,18 -19,6 -13,-5Q-11,0 -8,0C-10,-10 -3,-17 3,-22C2,-13 10,-11 11,-4Q14,-6 14,-10C21,2 16,18 0,18Z" fill="#ff7424" />
        <g transform="translate(0 6) scale(0.66)">
        <path d="M0,18C-14,18 -19,6 -13,-5Q-11,0 -8,0C-10,-10 -3,-17 3,-22C2,-13 10,-11 11,-4Q14,-6 14,-10C21,2 16,18 0,18Z" fill="#ffc83a" />
        </g>
        <g transform="translate(0 11) scale(0.36)">
        <path d="M0,18C-14,18 -19,6 -13,-5Q-11,0 -8,0C-10,-10 -3,-17 3,-22C2,-13 10,-11 11,-4Q14,-6 14,-10C21,2 16,18 0,18Z" fill="#fff7c8" />
        </g>
        </g>
        <path d="M-12,-6H12L8,5H-8Z" fill="#69718a" stroke="#2b1612" stroke-width="2.5" />
        <ellipse cx="0" cy="-16" rx="30" ry="30" fill="#b48cff" opacity="0.3" opacity="0.6" />
        <circle cx="10" cy="-50" r="1.8" fill="#ffe478" />
        <circle cx="-8" cy="-58" r="1.4" fill="#ffe478" />
    """,
}


def emblem(name, transform=None):
    """The emblem's markup, optionally wrapped in a transform."""
    body = EMBLEMS[name]
    return f'<g transform="{transform}">{body}</g>' if transform else f"<g>{body}</g>"
