// The published numbers of fullerene isomers, all and those with isolated pentagons
// (Brinkmann, Goedgebeur and McKay, J. Chem. Inf. Model. 52, 2910 (2012); Fowler and
// Manolopoulos, An Atlas of Fullerenes). The enumeration is checked against them, and a size
// whose count the search from pentagons reaches has no isomer whose spirals all start at a
// hexagon, so the slower search from hexagons is left out.
#ifndef ENDOHEDRAL_CAGES_ISOMER_COUNTS_H
#define ENDOHEDRAL_CAGES_ISOMER_COUNTS_H

namespace cages {

struct IsomerCount {
  int atoms;
  long count;
};

inline constexpr IsomerCount kAllIsomers[] = {
    {20,  1      },
    {22,  0      },
    {24,  1      },
    {26,  1      },
    {28,  2      },
    {30,  3      },
    {32,  6      },
    {34,  6      },
    {36,  15     },
    {38,  17     },
    {40,  40     },
    {42,  45     },
    {44,  89     },
    {46,  116    },
    {48,  199    },
    {50,  271    },
    {52,  437    },
    {54,  580    },
    {56,  924    },
    {58,  1205   },
    {60,  1812   },
    {62,  2385   },
    {64,  3465   },
    {66,  4478   },
    {68,  6332   },
    {70,  8149   },
    {72,  11190  },
    {74,  14246  },
    {76,  19151  },
    {78,  24109  },
    {80,  31924  },
    {82,  39718  },
    {84,  51592  },
    {86,  63761  },
    {88,  81738  },
    {90,  99918  },
    {92,  126409 },
    {94,  153493 },
    {96,  191839 },
    {98,  231017 },
    {100, 285914 },
    {102, 341658 },
    {104, 419013 },
    {106, 497529 },
    {108, 604217 },
    {110, 713319 },
    {112, 860161 },
    {114, 1008444},
    {116, 1207119},
    {118, 1408553},
    {120, 1674171}
};

inline constexpr IsomerCount kIsolatedPentagonIsomers[] = {
    {60,  1       },
    {62,  0       },
    {64,  0       },
    {66,  0       },
    {68,  0       },
    {70,  1       },
    {72,  1       },
    {74,  1       },
    {76,  2       },
    {78,  5       },
    {80,  7       },
    {82,  9       },
    {84,  24      },
    {86,  19      },
    {88,  35      },
    {90,  46      },
    {92,  86      },
    {94,  134     },
    {96,  187     },
    {98,  259     },
    {100, 450     },
    {102, 616     },
    {104, 823     },
    {106, 1233    },
    {108, 1799    },
    {110, 2355    },
    {112, 3342    },
    {114, 4468    },
    {116, 6063    },
    {118, 8148    },
    {120, 10774   },
    {122, 13977   },
    {124, 18769   },
    {126, 23589   },
    {128, 30683   },
    {130, 39393   },
    {132, 49878   },
    {134, 62372   },
    {136, 79362   },
    {138, 98541   },
    {140, 121354  },
    {142, 151201  },
    {144, 186611  },
    {146, 225245  },
    {148, 277930  },
    {150, 335569  },
    {152, 404667  },
    {154, 489646  },
    {156, 586264  },
    {158, 697720  },
    {160, 836497  },
    {162, 989495  },
    {164, 1170157 },
    {166, 1382953 },
    {168, 1628029 },
    {170, 1902265 },
    {172, 2234133 },
    {174, 2601868 },
    {176, 3024383 },
    {178, 3516365 },
    {180, 4071832 },
    {182, 4690880 },
    {184, 5424777 },
    {186, 6229550 },
    {188, 7144091 },
    {190, 8187581 },
    {192, 9364975 },
    {194, 10659863},
    {196, 12163298},
    {198, 13809901},
    {200, 15655672}
};

// The published count, or -1 where none is built in. No fullerene below 60 atoms has its
// pentagons isolated.
inline long publishedCount(int atoms, bool isolatedPentagons) {
  if (isolatedPentagons && atoms < 60) return 0;
  auto find = [atoms](const auto& table) {
    for (const IsomerCount& c : table)
      if (c.atoms == atoms) return c.count;
    return -1L;
  };
  return isolatedPentagons ? find(kIsolatedPentagonIsomers) : find(kAllIsomers);
}

}  // namespace cages

#endif
