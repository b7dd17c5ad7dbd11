package kiv.model;

/**
 * Told when a window appears on the screen and when it goes, so that the back end knows when the last
 * window has closed. A window the program closes is not news to the program; one a person closes is.
 */
public interface WindowLife {
    void opened();

    void closedByPerson();

    void closedByProgram();
}
