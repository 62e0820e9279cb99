#pragma once
// The File menu's Print submenu: the schedule or its summary, as PDF or in the
// preview window, and the payment coupon book.
#include "workbench.h"

void PrintScheduleCommand(Workbench& bench);
void PrintCouponsCommand(Workbench& bench);
