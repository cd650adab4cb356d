#include "sdk/services/facts/FactEntry.h"

#include "sdk/core/helpers/EntrySizeCalculator.h"

namespace Kavrin {

FactEntry::FactEntry(std::string category, std::optional<Kavrin::Api::Facts::FactsContext> context,
                     std::string description, std::vector<LogArgument> args)
    : Category(std::move(category)),
      Context(std::move(context)),
      Description(std::move(description)),
      Args(std::move(args)),
      Time(Engine::DateTime::UtcNow()) {
    Size = EntrySizeCalculator::GetSize(Category) + (Context ? static_cast<int>(Context->ByteSizeLong()) : 0) +
           EntrySizeCalculator::GetSize(Description) + EntrySizeCalculator::GetSize(Args) + 12;
}

}  // namespace Kavrin
