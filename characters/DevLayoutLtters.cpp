#include "characters/DevLayoutLtters.h"
void DevLayoutLtters::ShowLetters() {}
void DevLayoutLtters::ClearLetters() {}
