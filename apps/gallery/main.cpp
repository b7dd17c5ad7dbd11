// gallery: a tour of the graphics model. The window shows one object of every kind with its class name
// below it, and a runner that a timer moves along the bottom, opening and closing its mouth.
//
// Click an object to paint it in the next colour; type a key to see it named. In the bar above the
// objects, type a text and press Enter to put it in the big label, or choose the label's font; in the bar
// below them, shuffle the colours, stop and start the runner, and set its speed. Closing the window ends
// the program.
#include <cctype>
#include <string>

#include "kiv.h"

namespace {

const double WINDOW_WIDTH = 520;
const double WINDOW_HEIGHT = 320;

// The objects stand in a grid of cells, five to a row, each with its caption below it.
const int COLUMNS = 5;
const double CELL_SIZE = 100;
const double GRID_LEFT = 20;
const double GRID_TOP = 50;
const double CAPTION_OFFSET = 68;

const double LANE_Y = 255;
const double RUNNER_SIZE = 40;
const double TICK_MILLISECONDS = 40;
const int START_SPEED = 4;

const char* const PALETTE[] = {"RED", "ORANGE", "GREEN", "CYAN", "BLUE", "MAGENTA", "GRAY", "BLACK"};
const int PALETTE_SIZE = sizeof PALETTE / sizeof PALETTE[0];

// Paints the object in the colour. A compound shows no colour of its own, so its elements take it too.
void paint(GObject* gobj, const std::string& color) {
    gobj->setColor(color);
    if (GCompound* group = dynamic_cast<GCompound*>(gobj)) {
        for (int i = 0; i < group->elementCount(); i++) {
            paint(group->elementAt(i), color);
        }
    }
}

// The colour after the object's own in the palette, or the palette's first.
std::string nextColor(const GObject* gobj) {
    for (int i = 0; i < PALETTE_SIZE - 1; i++) {
        if (formatColor(parseColor(PALETTE[i])) == gobj->getColor()) {
            return PALETTE[i + 1];
        }
    }
    return PALETTE[0];
}

// Moves the object so that its bounding box starts at the corner of its cell, whatever kind of object it
// is, and adds it to the window. The caption is drawn, not added: the window keeps only its pixels, so
// one label writes every caption.
void showInCell(GWindow& gw, GObject* gobj, int cell, GLabel& caption) {
    double left = GRID_LEFT + cell % COLUMNS * CELL_SIZE;
    double top = GRID_TOP + cell / COLUMNS * CELL_SIZE;
    GRectangle box = gobj->getBounds();
    gobj->move(left - box.getX(), top - box.getY());
    gw.add(gobj);
    caption.setLabel(gobj->getType());
    gw.draw(&caption, left, top + CAPTION_OFFSET);
}

// A five-pointed star, drawn in one stroke; the even-odd rule leaves its middle empty.
void drawStar(GPolygon& star, double edge) {
    star.addVertex(0, 0);
    for (int i = 0; i < 4; i++) {
        star.addEdgeAtAngle(edge, -144 * i);
    }
}

// A house of its walls, a triangular roof and a door, which move and take colours as one object.
void buildHouse(GCompound& house, GRect& walls, GPolygon& roof, GRect& door) {
    roof.addVertex(0, 20);
    roof.addVertex(35, 0);
    roof.addVertex(70, 20);
    door.setFilled(true);
    house.add(&walls);
    house.add(&roof);
    house.add(&door);
}

// Opens or closes the runner's mouth a little and moves it along its lane, back to the left edge once it
// has run out of the window.
void step(GArc& runner, int tick, int speed) {
    int phase = tick % 8;
    double mouth = 12 * (phase < 4 ? phase : 8 - phase);
    runner.setStartAngle(mouth / 2);
    runner.setSweepAngle(360 - mouth);
    runner.move(speed, 0);
    if (runner.getX() > WINDOW_WIDTH) {
        runner.setLocation(-RUNNER_SIZE, LANE_Y);
    }
}

}  // namespace

int programMain() {
    GWindow gw(WINDOW_WIDTH, WINDOW_HEIGHT);
    gw.setTitle("Gallery");
    GLabel status("Click an object or type a key.", GRID_LEFT, 25);
    gw.add(&status);

    GRect rect(70, 50);
    GRoundRect roundRect(70, 50);
    G3DRect raised(70, 50, true);
    GOval oval(70, 50);
    GArc arc(70, 50, 45, 270);
    rect.setFilled(true);
    roundRect.setFilled(true);
    raised.setFilled(true);
    oval.setFilled(true);
    GPolygon star;
    drawStar(star, 52);
    star.setFilled(true);
    GLine line(0, 0, 70, 50);
    line.setLineWidth(3);
    GCompound house;
    GRect walls(0, 20, 70, 30);
    GPolygon roof;
    GRect door(29, 32, 12, 18);
    buildHouse(house, walls, roof, door);
    GImage picture("gallery.png");
    GLabel hello("Hello!");
    hello.setFont("Serif-bold-18");

    GObject* const exhibits[] = {&rect, &roundRect, &raised, &oval, &arc, &star, &line, &house, &picture, &hello};
    GLabel caption("");
    int cell = 0;
    for (GObject* gobj : exhibits) {
        paint(gobj, PALETTE[cell % PALETTE_SIZE]);
        showInCell(gw, gobj, cell, caption);
        cell++;
    }

    GArc runner(-RUNNER_SIZE, LANE_Y, RUNNER_SIZE, RUNNER_SIZE, 0, 360);
    runner.setFilled(true);
    runner.setFillColor("YELLOW");
    gw.add(&runner);

    // The controls fire action events with these commands, which the loop below tells apart.
    GTextField text(16);
    text.setText("Hello!");
    text.setActionCommand("say");
    GChooser font;
    for (const char* name : {"Serif-bold-18", "SansSerif-14", "Monospaced-italic-16"}) {
        font.addItem(name);
    }
    font.setActionCommand("font");
    GButton shuffle("Shuffle colours");
    shuffle.setActionCommand("shuffle");
    GCheckBox run("Run");
    run.setSelected(true);
    run.setActionCommand("run");
    GSlider speed(1, 10, START_SPEED);
    speed.setActionCommand("speed");
    gw.addToRegion(&text, "NORTH");
    gw.addToRegion(&font, "NORTH");
    gw.addToRegion(&shuffle, "SOUTH");
    gw.addToRegion(&run, "SOUTH");
    gw.addToRegion(&speed, "SOUTH");

    GTimer timer(TICK_MILLISECONDS);
    timer.start();
    int ticks = 0;
    int runnerSpeed = START_SPEED;
    for (;;) {
        GEvent e = waitForEvent(ACTION_EVENT + KEY_EVENT + TIMER_EVENT + WINDOW_EVENT + CLICK_EVENT);
        if (e.getEventType() == TIMER_TICKED) {
            step(runner, ticks++, runnerSpeed);
        } else if (e.getEventType() == MOUSE_CLICKED) {
            GMouseEvent click = e;
            GObject* hit = gw.getObjectAt(click.getX(), click.getY());
            if (hit != nullptr) {
                paint(hit, nextColor(hit));
                status.setLabel("You clicked the " + hit->getType() + ".");
            }
        } else if (e.getEventType() == KEY_TYPED) {
            GKeyEvent key = e;
            if (std::isprint(static_cast<unsigned char>(key.getKeyChar()))) {
                status.setLabel(std::string("You typed ") + key.getKeyChar() + ".");
            }
        } else if (e.getEventType() == ACTION_PERFORMED) {
            GActionEvent action = e;
            std::string command = action.getActionCommand();
            if (command == "say") {
                hello.setLabel(text.getText());
            } else if (command == "font") {
                hello.setFont(font.getSelectedItem());
            } else if (command == "shuffle") {
                for (GObject* gobj : exhibits) {
                    paint(gobj, PALETTE[randomInteger(0, PALETTE_SIZE - 1)]);
                }
            } else if (command == "run") {
                if (run.isSelected()) {
                    timer.start();
                } else {
                    timer.stop();
                }
            } else if (command == "speed") {
                runnerSpeed = speed.getValue();
                status.setLabel("Speed " + integerToString(runnerSpeed) + ".");
            }
        } else if (e.getEventType() == WINDOW_CLOSED) {
            break;
        }
    }
    timer.stop();
    return 0;
}
