// A patch of clouds grown outward from a cell.
#pragma once

void spread_cloud(int cloud_type, int owner, int x, int y, int power, int cells);
