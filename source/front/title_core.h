// The title page (for now: a page of sample text in every font, left with Esc).
#pragma once

int titlePage();
