// NumberResult: the number object a node hands out as its result, made again only
// while some holder still keeps the last one.
#pragma once

#include <memory>

#include "variables/doublevariable.h"

namespace OrvoInterpreter::Nodes {

class NumberResult {
public:
    // What DoubleVariable::create(passable, number) gives. The object this node
    // handed out last time is reused when nothing but this node holds it any more:
    // no holder is left to tell it from a new one, and a loop's arithmetic then
    // allocates nothing.
    const std::shared_ptr<Variables::Variable>& give(const std::shared_ptr<Passable>& passable, double number)
    {
        if (last && last.use_count() == 1) {
            static_cast<Variables::DoubleVariable&>(*last).reuseAs(number);
        } else {
            last = Variables::DoubleVariable::create(passable, number);
        }
        return last;
    }

private:
    std::shared_ptr<Variables::Variable> last;
};

} // namespace OrvoInterpreter::Nodes
