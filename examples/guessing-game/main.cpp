// guessing-game: the computer thinks of a number and you guess it, all in dialogs. A choice among options
// says how hard, each guess is typed into an input dialog, a message says whether it was too high or too
// low, and at the end a yes-or-no question asks whether to play again. Closing a dialog ends the game.
#include <string>

#include "kiv.h"

const std::string TITLE = "Guessing game";

// Whether the text is a whole number of one to six digits, which stringToInteger reads without an error.
bool isWholeNumber(const std::string& text) {
    return !text.empty() && text.size() <= 6 && text.find_first_not_of("0123456789") == std::string::npos;
}

int programMain() {
    do {
        std::string level = showOptionDialog("How hard shall it be?", {"Easy", "Hard"}, TITLE);
        if (level.empty()) {
            return 0;
        }
        int highest = level == "Easy" ? 20 : 100;
        int secret = randomInteger(1, highest);
        int guesses = 0;
        while (true) {
            std::string answer =
                showInputDialog("I am thinking of a number from 1 to " + integerToString(highest) + ". Your guess?",
                                TITLE);
            if (answer.empty()) {
                return 0;
            }
            if (!isWholeNumber(trim(answer))) {
                showMessageDialog("\"" + answer + "\" is not a whole number.", TITLE);
                continue;
            }
            int guess = stringToInteger(trim(answer));
            guesses++;
            if (guess < secret) {
                showMessageDialog(integerToString(guess) + " is too low.", TITLE);
            } else if (guess > secret) {
                showMessageDialog(integerToString(guess) + " is too high.", TITLE);
            } else {
                showMessageDialog("Yes, it is " + integerToString(secret) + "!\nYou found it in " +
                                      integerToString(guesses) + (guesses == 1 ? " guess." : " guesses."),
                                  TITLE);
                break;
            }
        }
    } while (showConfirmDialog("Play again?", TITLE));
    return 0;
}
