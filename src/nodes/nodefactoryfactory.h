// NodeFactoryFactory: selects the node factory of a language by its type.
#pragma once

#include <memory>

namespace OrvoInterpreter::Nodes {

class NodeFactory;

enum NodeFactoryType : int {
    ORVO_CODE = 0,
};

class NodeFactoryFactory {
public:
    // The empty pointer for a type without a factory.
    std::shared_ptr<NodeFactory> build(NodeFactoryType type) const;
};

} // namespace OrvoInterpreter::Nodes
