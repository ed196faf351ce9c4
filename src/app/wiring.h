#pragma once
// The one table that says which handler runs for which control event.

namespace zolta::app {

class Application;
void wireEvents(Application& app);

}  // namespace zolta::app
