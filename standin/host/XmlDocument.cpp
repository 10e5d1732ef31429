/*
 * Presents a pugixml tree through the DOM interfaces. One class plays document, node, attribute
 * and attribute map, depending on the handles it holds. Each step through the tree makes a new
 * wrapper that shares ownership of the whole tree, so a node outlives the document object it came
 * from. Text is UTF-8 inside and wide outside.
 */
#include "platform/host/XmlDocument.h"

#include <memory>
#include <pugixml.hpp>

#include "platform/shared/WideText.h"
#include "standin/Faults.h"
#include "standin/windows/ComObjects.h"

namespace standin {
namespace {

using SharedDocument = std::shared_ptr<pugi::xml_document>;

BSTR FromUtf8(const char* text) {
    return SysAllocString(Widen(text, CP_UTF8).c_str());
}

// A node, or one of its attributes. The document node is also the document.
class Node final : public ComObject<IXMLDOMNode, IXMLDOMNamedNodeMap, IXMLDOMDocument2> {
public:
    Node() : m_document(std::make_shared<pugi::xml_document>()), m_node(*m_document) {}
    Node(SharedDocument document, pugi::xml_node node, pugi::xml_attribute attribute)
        : m_document(std::move(document)), m_node(node), m_attribute(attribute) {}

    HRESULT get_nodeName(BSTR* name) override {
        *name = FromUtf8(m_attribute ? m_attribute.name() : m_node.name());
        return *name ? S_OK : E_OUTOFMEMORY;
    }
    HRESULT get_nodeValue(VARIANT* value) override {
        // An element has no value of its own in the DOM; its text sits in child nodes. S_FALSE
        // says so and leaves the variant untouched.
        if (m_node.type() == pugi::node_element) return S_FALSE;
        value->bstrVal = FromUtf8(m_attribute ? m_attribute.value() : m_node.value());
        if (!value->bstrVal) return E_OUTOFMEMORY;
        // The type is set last, so a failed allocation does not leave a variant that claims to
        // hold a string.
        value->vt = VT_BSTR;
        return S_OK;
    }
    HRESULT get_nodeType(DOMNodeType* type) override {
        switch (m_node.type()) {
            case pugi::node_element: *type = NODE_ELEMENT; break;
            case pugi::node_pcdata: *type = NODE_TEXT; break;
            case pugi::node_cdata: *type = NODE_CDATA_SECTION; break;
            case pugi::node_comment: *type = NODE_COMMENT; break;
            // A wrapper for an attribute has an empty node, which matches none of the cases above,
            // so attributes are told apart here.
            default: *type = m_attribute ? NODE_ATTRIBUTE : NODE_INVALID;
        }
        return S_OK;
    }
    HRESULT get_firstChild(IXMLDOMNode** child) override { return Give(child, m_node.first_child()); }
    HRESULT get_nextSibling(IXMLDOMNode** sibling) override { return Give(sibling, m_node.next_sibling()); }
    // The node serves as its own attribute map, since getNamedItem searches the attributes of
    // m_node.
    HRESULT get_attributes(IXMLDOMNamedNodeMap** attributes) override {
        *attributes = ComPtr<Node>(this).Detach();
        return S_OK;
    }

    HRESULT getNamedItem(BSTR name, IXMLDOMNode** item) override {
        return Give(item, {}, m_node.attribute(Narrow(name, CP_UTF8).c_str()));
    }

    HRESULT loadXML(BSTR xml, VARIANT_BOOL* loaded) override {
        if (Fails("IXMLDOMDocument2::loadXML")) return E_FAIL;
        // By default pugixml drops comments, so they are asked for explicitly; otherwise
        // get_nodeType would not meet any.
        const bool wellFormed =
            m_document->load_string(Narrow(xml, CP_UTF8).c_str(), pugi::parse_default | pugi::parse_comments);
        // A failed parse can leave part of a tree behind. After the reset the document is empty,
        // and the caller gets S_FALSE instead of an error code.
        if (!wellFormed) m_document->reset();
        // Handles into the former tree do not survive a load, so the document node is fetched
        // again.
        m_node = *m_document;
        *loaded = wellFormed ? VARIANT_TRUE : VARIANT_FALSE;
        return wellFormed ? S_OK : S_FALSE;
    }

private:
    // An empty node and attribute mean there is nothing to give: out becomes null and the result
    // S_FALSE, which is how a walk over siblings ends.
    HRESULT Give(IXMLDOMNode** out, pugi::xml_node node, pugi::xml_attribute attribute = {}) const {
        *out = node || attribute ? MakeCom<Node>(m_document, node, attribute).Detach() : nullptr;
        return *out ? S_OK : S_FALSE;
    }

    // Must stay declared before m_node, because members are initialised in this order and the
    // default constructor takes the node from the document.
    SharedDocument m_document;
    pugi::xml_node m_node;
    pugi::xml_attribute m_attribute;
};

}  // namespace
}  // namespace standin

HRESULT Util::MSXML_XML::CreateDOMDocument(IXMLDOMDocument2** document) {
    if (standin::Fails("Util::MSXML_XML::CreateDOMDocument")) return E_FAIL;
    *document = standin::MakeCom<standin::Node>().Detach();
    return S_OK;
}
