// GImage: a picture from a file, here gallery.png, which the build puts beside the programs.
#include "kiv.h"

int programMain() {
    GWindow gw(300, 150);

    GImage* picture = new GImage("gallery.png", 20, 20);
    gw.add(picture);

    GImage* bigger = new GImage("gallery.png");
    bigger->scale(2);
    gw.add(bigger, 120, 20);
    return 0;
}
