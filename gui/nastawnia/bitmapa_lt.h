// BitmapaLT: the small 118 x 19 plate drawn under the clock of the status bar.
#pragma once

#include <QImage>

QImage UtworzBitmapeLT();
