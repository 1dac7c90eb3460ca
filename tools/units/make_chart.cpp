// Writes the faction colour chart "color.png" (RGB, 40 by 28) into a folder; the
// classic rule set ships it and the system folder keeps a copy as the fallback:
//   make_chart [output folder]
#include <string>

#include "common/image_save.h"
#include "units/unit_chart.h"

int main(int argc, char** argv) {
    std::string tFolder = argc > 1 ? argv[1] : "game/shared/rulesets/classic/images/elements/";
    if (tFolder.back() != '/') tFolder += '/';
    toolStartAllegro();
    return imageSave(chartDraw(), tFolder + "color.png", "make_chart") ? 0 : 1;
}
