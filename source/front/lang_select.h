// The first-run language chooser: four flag buttons set the language for this run.
#pragma once

// Runs until a language button is clicked (sys_tLanguage becomes its code) or Esc
// is held (sys_tLanguage stays "XX").
void titleLanguageSelect();
