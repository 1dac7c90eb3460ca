// The first-run language chooser (for now: chooses English without asking).
#pragma once

void titleLanguageSelect();
