/*
 * Makes a new factory at each call, so callers share no arena or token state.
 */
#include "nodes/nodefactoryfactory.h"

#include "nodes/orvocodenodefactory.h"

namespace OrvoInterpreter::Nodes {

std::shared_ptr<NodeFactory> NodeFactoryFactory::build(NodeFactoryType type) const
{
    if (type == ORVO_CODE) {
        return std::make_shared<OrvoCodeNodeFactory>();
    }
    // Reached only by a number cast to the enum.
    return nullptr;
}

} // namespace OrvoInterpreter::Nodes
