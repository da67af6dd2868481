"""Shape families drawn as pictures: letters, symbols, objects, creatures and
small scenes, each a mask of '#' marks with one mark about one tile (a tile
is 54 x 67 design units, a little taller than wide). A picture is sampled at
several sizes and proportions, so the catalogue can meet a tile count
exactly; its layers then climb in whole-tile steps from both ends of every
row (families.HEIGHT_PLANS), which is what lets a picture read from above
and still give two open ends on every level of a row.
"""

from families import Family, TX, TY, frange, HEIGHT_PLANS


def _mask(text):
    rows = [line for line in text.strip("\n").split("\n")]
    width = max(len(r) for r in rows)
    return [r.ljust(width) for r in rows]


class Picture(Family):
    """One mask. `group` names the kind of picture, which the catalogue
    bounds like any family; `symmetric` says whether the mask is its own
    mirror image."""

    def __init__(self, name, group, mask, symmetric=None, plans=None):
        self.name = name
        self.group = group
        self.rows = _mask(mask)
        if symmetric is None:
            symmetric = all(r == r[::-1] for r in self.rows)
        self.symmetric = symmetric
        self._plans = plans or tuple(HEIGHT_PLANS)
        height = len(self.rows)
        width = len(self.rows[0])
        natural = (width * TX) / (height * TY)
        self.aspects = tuple(round(natural * f, 3) for f in (0.9, 1.0, 1.12))
        # Half the picture's height in design units, about one mark a tile
        # row at the middle size.
        middle = height * TY / 2
        self.sizes = frange(middle * 0.7, middle * 1.45, 9)

    def shape(self, sx, sy):
        rows = self.rows
        h, w = len(rows), len(rows[0])

        def inside(X, Y):
            u = (X / sx + 1) / 2 * w
            v = (Y / sy + 1) / 2 * h
            if not (0 <= u < w and 0 <= v < h):
                return False
            return rows[int(v)][int(u)] == "#"
        return inside

    def plans(self, sx, sy):
        return {name: HEIGHT_PLANS[name] for name in self._plans}


PICTURES = [
    # ----- letters and symbols ------------------------------------------------
    Picture("letter A", "letters", """
    ######
   ########
  ###    ###
  ###    ###
  ##########
  ##########
  ###    ###
  ###    ###
"""),
    Picture("letter H", "letters", """
###      ###
###      ###
###      ###
############
############
###      ###
###      ###
###      ###
"""),
    Picture("letter T", "letters", """
##############
##############
     ####
     ####
     ####
     ####
     ####
     ####
"""),
    Picture("letter E", "letters", """
###########
###########
###
#########
#########
###
###########
###########
"""),
    Picture("letter S", "letters", """
 ##########
###########
###
##########
 ##########
        ###
###########
##########
"""),
    Picture("letter Z", "letters", """
############
############
      #####
    #####
   #####
 #####
############
############
"""),
    Picture("letter X", "letters", """
####      ####
 ####    ####
   ########
    ######
   ########
 ####    ####
####      ####
"""),
    Picture("letter O", "letters", """
   ########
 ############
####      ####
###        ###
###        ###
####      ####
 ############
   ########
"""),
    Picture("plus and minus", "letters", """
    ####
    ####
############   ##########
############   ##########
    ####
    ####
"""),
    Picture("arrow", "symbols", """
          ##
          ####
###############
#################
#################
###############
          ####
          ##
"""),
    Picture("double arrow", "symbols", """
    ##          ##
  ####          ####
######################
######################
  ####          ####
    ##          ##
"""),
    Picture("key", "symbols", """
 ######
########
###  ##################
###  ##################
########        ##  ##
 ######         ##  ##
"""),
    Picture("anchor", "symbols", """
      ####
      #  #
      ####
  ############
       ##
##     ##     ##
###    ##    ###
 ####  ##  ####
   ##########
"""),
    Picture("spade", "symbols", """
      ##
     ####
   ########
 ############
##############
##############
 ####  ## ####
      ####
    ########
"""),
    Picture("club", "symbols", """
     ####
    ######
    ######
 ###  ##  ###
############
############
 ###  ##  ###
     ####
   ########
"""),
    Picture("music note", "symbols", """
        ##########
        ##########
        ##      ##
        ##      ##
        ##      ##
    ######  ######
   #######  #######
   ######   ######
"""),
    Picture("yin and yang", "symbols", """
    ########
  ####  ######
 ####    ######
 ######  #######
 ############  #
  ######      ##
   ####  ##  ##
    ##      ##
      ######
"""),
    Picture("square spiral", "rings", """
##############
##############
##          ##
##  ######  ##
##  ##  ##  ##
##  ##  ##  ##
##      ##  ##
##########  ##
"""),
    Picture("round spiral", "rings", """
    ########
  ####    ####
 ###        ###
###   ####   ###
##   ##  ##   ##
##   ##   #  ###
###   ##    ###
 ###   #######
  ####
"""),
    # ----- objects ------------------------------------------------------------
    Picture("rocket", "objects", """
     ##
    ####
   ######
   ######
   ##  ##
   ######
   ######
  ########
 ##########
##  ####  ##
    ####
"""),
    Picture("house", "objects", """
      ######
    ##########
  ##############
####################
  ##############
  ####  ##  ####
  ####  ##  ####
  ##############
"""),
    Picture("umbrella", "objects", """
      ######
   ############
 ################
##################
       ##
       ##
       ##
   ##  ##
   ######
""", symmetric=False),
    Picture("bell", "objects", """
     ##
   ######
  ########
  ########
  ########
 ##########
############
     ##
"""),
    Picture("trophy", "objects", """
##############
##############
### ###### ###
 ## ###### ##
  ##########
     ####
     ####
   ########
  ##########
"""),
    Picture("lighthouse", "objects", """
      ####
     ######
     ######
      ####
      ####
     ######
     ######
    ########
 ##############
"""),
    Picture("teapot", "objects", """
       ####
    ##########
##  ##########  ##
 ## ##########  ##
  ############ ##
   ############
   ############
    ##########
""", symmetric=False),
    Picture("sailing ship", "scenes", """
         ##
       #####    ##
     #######   ####
   #########  ######
  ##########  #######
         ##
##########################
 ########################
   ####################
"""),
    Picture("train", "scenes", """
 ##          ########
 ##          ##    ##
####  #####  ##    ##
######################
######################
######################
 ##  ##  ##  ##   ##
"""),
    Picture("house and tree", "scenes", """
                   ####
      ######     ########
    ##########   ########
  ############## ########
  ##############   ##
  ####  ##  ####   ##
  ##############   ##
########################
"""),
    Picture("mountains and sun", "scenes", """
                  ####
     ##          ######
    ####         ######
   ######   ##    ####
  ########  ####
 ########## ######
####################
######################
"""),
    # ----- creatures ----------------------------------------------------------
    Picture("elephant", "animals", """
     ##########
   ##############
 ####################
 ## ##################
 ## ##################
 ##  ################
 ##   ####  #### ###
 ##   ####  ####
"""),
    Picture("whale", "animals", """
                       ##
   ##########        ####
 ###############    ####
#################  ####
######################
 ###################
   ###############
"""),
    Picture("duck", "animals", """
    ####
   ######
   ## ###
  #######
    ####          ##
   ##################
  ####################
   ##################
     ##############
"""),
    Picture("snail", "animals", """
            ##  ##
    #####    #  #
  #########   ##
 ####   ####  ##
###  ##   ### ##
###  ####  #####
 ###      ######
#####################
"""),
    Picture("rabbit", "animals", """
  ##    ##
  ##    ##
  ##    ##
 ##########
############
### #### ###
############
 ##########
  ########
"""),
    Picture("tortoise", "animals", """
        ########
      ############
     ##############     ###
    ################  ######
 ##########################
  ###  ###      ###  ###
"""),
    Picture("bird", "animals", """
            ####
           ######
 ####      ## #####
######## #######
  ##############
    ##########
      ####
      ##  ##
"""),
]
