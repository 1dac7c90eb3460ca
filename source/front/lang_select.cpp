#include "front/lang_select.h"

#include "system/globals.h"

void titleLanguageSelect() { sys_tLanguage = "EN"; }
