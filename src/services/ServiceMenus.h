#pragma once

// Brings the host's menus in step with the company's subscriptions. The first call in the process also
// sets the menus up; every later one has the toolbar rebuilt once the host is idle.
void UpdateServiceMenus();
