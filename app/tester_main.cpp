/*
 * Starts the game for testers and exits with RunGame's status.
 */
#include "app/launch.h"

int main(int argc, char** argv) { return app::RunGame(argc, argv, app::Audience::TESTERS); }
