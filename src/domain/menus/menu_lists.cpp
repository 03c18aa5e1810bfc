/*
 * Holds a constant table of numbered food lists and answers two requests from it: the whole table
 * in number order, or the foods of one number. A lookup is a binary search over the table, so the
 * rows must stay in strictly increasing number; a row out of place could be missed by the search
 * while still appearing in the full listing. Both functions hand out views into the table and copy
 * no foods. Nothing has to be prepared first, and since the table is never written, concurrent
 * readers do not disturb each other.
 */
#include "domain/menus/menu_lists.h"

#include <algorithm>
#include <iterator>

namespace px {

namespace {

// List number, then its foods in the order the generator indexes them.
constexpr MenuList kMenuLists[] = {
    {0, {76}},                                                               // bacon
    {1, {320, 321}},                                                         // bagels
    {4, {57, 59, 60, 61, 62}},                                               // lean beef and roasts
    {5, {220, 221, 209, 190, 191, 192, 193, 194, 195, 196, 197, 198, 305}},  // beef dishes
    {6, {55, 56, 57, 59, 60, 61, 62}},                                       // beef steaks and roasts
    {7, {454}},                                                              // grapes
    {8, {323, 324, 325, 326, 327, 328, 331, 332, 334, 335, 336, 337}},       // bread slices
    {9, {351, 348, 352, 339}},                                               // rolls, toaster muffin, croissant
    {10, {277, 278}},                                                        // burritos
    {11, {278}},                                                             // burrito
    {13, {353, 354, 356, 357, 358, 359, 360, 361, 365, 367, 369, 370}},      // cakes and baked desserts
    {15, {418, 419, 420}},                                                   // cooked oat cereals
    {17, {26, 28}},                                                          // cheese
    {19, {88, 89, 91, 92, 94, 95, 96, 98, 99, 101, 102, 103, 105}},          // chicken
    {20, {200, 201, 202, 203, 204, 205, 206, 207, 208}},                     // poultry dishes
    {22, {16}},                                                              // chocolate milk
    {23, {459, 469}},                                                        // oranges
    {24, {615, 617, 613, 614, 616}},                                         // coffee
    {25, {427, 429, 431, 432, 433, 435, 438, 439, 440, 441, 442}},           // cold cereals
    {27, {31}},                                                              // cottage cheese
    {28, {402, 403, 404, 405, 406}},                                         // crackers
    {30, {347, 350, 351, 348}},                                              // rolls
    {31, {371, 374, 375}},                                                   // doughnut, fritter, crisp
    {32, {112, 113}},                                                        // duck, game hen
    {33, {46, 47, 49, 50, 51}},                                              // eggs
    {35, {133, 135, 137, 138, 140, 142, 143, 144, 146, 147, 148, 150,
          151, 152, 153, 154, 157, 158, 159, 160, 161, 162, 163}},            // fish
    {36, {228, 226, 210, 211, 212}},                                          // seafood dishes
    {38, {121, 178}},                                                         // frankfurters
    {39, {121}},                                                              // frankfurter
    {41, {454, 469}},                                                         // grapes, tangelo
    {42, {469}},                                                              // tangelo
    {44, {459, 469}},                                                         // oranges
    {45, {469}},                                                              // tangelo
    {47, {343, 320}},                                                         // English muffin, bagel
    {48, {74, 75}},                                                           // ham
    {49, {173, 174, 176, 177}},                                               // hamburgers
    {50, {173}},                                                              // large cheeseburger
    {51, {174, 175, 176}},                                                    // hamburgers
    {52, {22, 19}},                                                           // ice cream
    {53, {19, 21, 22}},                                                       // ice cream
    {55, {470, 471, 472, 473, 475, 476, 478}},                                // fruit juices and nectars
    {56, {77, 78, 79}},                                                       // lamb
    {57, {217}},                                                              // lamb stew
    {58, {287, 288}},                                                         // lasagna
    {59, {218, 115, 116, 117}},                                               // liver
    {60, {169, 170, 171}},                                                    // shellfish
    {61, {216, 219}},                                                         // main-dish salads
    {65, {302, 283, 284}},                                                    // tacos, enchiladas
    {66, {0}},                                                                // milk
    {67, {0, 7, 26}},                                                         // milk, yogurt, cheese
    {70, {454, 469}},                                                         // grapes, tangelo
    {71, {341, 342, 343, 344, 345, 346}},                                     // muffins
    {72, {417}},                                                              // egg noodles
    {73, {503}},                                                              // peanuts
    {76, {407, 411}},                                                         // pancake, waffle
    {77, {415}},                                                              // macaroni
    {81, {377, 379, 382, 386, 388}},                                          // pies
    {82, {179, 181}},                                                         // pizza
    {83, {408, 409, 410}},                                                    // popcorn, rice cakes
    {84, {64, 65, 66, 67, 68, 69, 70, 71, 72}},                               // pork
    {85, {223, 224, 199, 214}},                                               // pork dishes
    {86, {563, 564, 565, 566, 567, 568, 569}},                                // potatoes
    {88, {42}},                                                               // pudding
    {89, {49, 50}},                                                           // omelets
    {90, {421, 422, 423}},                                                    // rice
    {91, {285, 298, 300}},                                                    // rice dishes
    {92, {216, 485, 484}},                                                    // salads
    {94, {37, 281, 502, 182, 183, 184, 185, 186, 188, 189}},                  // sandwiches
    {95, {37, 281, 502, 182, 183, 184, 185, 186, 189}},                       // sandwiches
    {98, {168}},                                                              // crayfish
    {99, {172}},                                                              // shrimp
    {100, {229, 230, 231, 232, 235, 236, 237, 238}},                          // mixed main dishes
    {101, {623, 626, 627, 629, 631, 632}},                                    // soft drinks
    {102, {48, 306, 307, 308, 309, 310, 311, 312, 313, 314, 315, 317, 318}},  // soups
    {104, {424, 299}},                                                        // pasta
    {105, {390, 391}},                                                        // strudel, turnover
    {108, {618, 619, 620, 621}},                                              // tea
    {109, {269, 270}},                                                        // tomato vegetables
    {110, {108, 109, 110, 107}},                                              // turkey
    {111, {556}},                                                             // turnip greens
    {112, {80, 81, 82}},                                                      // veal
    {113, {239, 240}},                                                        // stews
    {114,
     {273, 276, 274, 275, 506, 507, 508, 510, 511, 512, 513, 514, 515, 516, 520, 521, 522, 523, 524, 525, 527,
      528, 529, 530, 531, 534, 535, 536, 537, 538, 539, 540, 541, 542, 545, 548, 550, 551, 553, 556}},  // vegetables
    {116, {256}},                                                                                       // salad greens
    {117, {514}},                                                                                       // broccoli
    {118, {519}},                                                                                       // carrots
    {120, {86}},                                                                                        // venison
    {121, {622}},   // carbonated water
    {123, {7}},     // yogurt
    {124, {5, 6}},  // frozen yogurt
};

}  // namespace

// The span takes its length from the array type, so a new row appears here without a count to
// update. An index into the span is a row position and not a list number, because the numbers have
// gaps: index 2 holds list 4. Code that starts from a number should use menuListFoods. The table
// is constexpr, so it is complete even when another static initialiser asks for it, and the span
// stays valid until the program ends.
std::span<const MenuList> menuLists() { return kMenuLists; }

// The row's order is passed on as written, even where the ids do not ascend: list 9 gives 351,
// 348, 352, 339, and sorting it would turn position 0 from 351 into 339. One food can stand in
// several lists, as 469 does in 23 and 42, so an id does not lead back to a single list. Any int
// may be passed, negative ones included, but check the size before indexing the result.
std::span<const FoodId> menuListFoods(int number) {
  // Stops at the first row whose number is not below the one asked for, halving the range at each
  // step. The comparison takes a row and then an int because lower_bound passes the element first
  // and the value second, so no MenuList has to be built to search with. Asking for 11 stops at
  // row 11, 12 goes on to row 13, 125 runs past row 124 to the end, and -1 stops at row 0. If two
  // rows had the same number, only the first would be found.
  const auto* it = std::lower_bound(std::begin(kMenuLists), std::end(kMenuLists), number,
                                    [](const MenuList& l, int n) { return l.number < n; });
  // lower_bound gives an insertion point, not a match, so both tests are needed. The end test
  // comes first because the end iterator has no row to read; it is what answers 125. For 12 the
  // iterator rests on row 13, and without the second test the caller would receive the foods of
  // list 13. An empty result is unambiguous because each row in the table has at least one food; a
  // row with empty braces would look like a number without a list.
  if (it == std::end(kMenuLists) || it->number != number) return {};
  // The view outlives the call because the row has static storage and the array behind its
  // initializer_list lives as long as the row. The same expression on a MenuList built inside a
  // function would leave a dangling span. Food id 0 is an ordinary entry, since list 66 is just
  // {0}, so "no list" has to be recognised by the size and not by a zero id.
  return {it->foods.begin(), it->foods.size()};
}

}  // namespace px
