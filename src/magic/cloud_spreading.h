// Clouds spread from a cell over the open cells around it.
#pragma once

// A cloud of the type and owner over about cells open cells from (x, y), its strength from power.
void spread_cloud(int cloud_type, int owner, int x, int y, int power, int cells);
