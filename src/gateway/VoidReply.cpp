/*
 * Turns the XML reply to a void into a record of plain values, and splits the list of waiting
 * reply ids. The text is loaded into a DOM; the status comes from the attributes of the root
 * element and the other fields from its direct children. PlatformPaymentImpl::ReadVoidReply uses
 * both functions, parsing one listed reply after another until the client id matches its payment.
 * A field that is absent does not make the parse fail.
 */
#include "src/gateway/VoidReply.h"

#include "platform/host/XmlDocument.h"
#include "platform/shared/Numbers.h"

namespace {

using Node = ComPtr<IXMLDOMNode>;

// Applied in ValueOf, so it limits attributes as well as element texts, and before a number is
// parsed from them.
constexpr size_t kLongestField = 127;

// Maps element names to members, so a further text field needs a row here and a string in the
// record. ClientID has no row because it is stored as a number.
constexpr struct {
    std::string_view element;
    std::string VoidReplyRecord::*field;
} kTextFields[] = {
    {"TransactionID", &VoidReplyRecord::transactionId},
    {"AuthorizationCode", &VoidReplyRecord::authorizationCode},
    {"AVSStreet", &VoidReplyRecord::avsStreet},
    {"AVSZip", &VoidReplyRecord::avsZip},
    {"MerchantAccountNumber", &VoidReplyRecord::merchantAccountNumber},
    {"ClientTxnID", &VoidReplyRecord::clientTxnId},
    {"CardSecurityCodeMatchResult", &VoidReplyRecord::cardSecurityCodeMatchResult},
};

Node FirstChild(IXMLDOMNode& node) {
    Node child;
    node.get_firstChild(child.Receive());
    return child;
}

Node NextSibling(IXMLDOMNode& node) {
    Node sibling;
    node.get_nextSibling(sibling.Receive());
    return sibling;
}

DOMNodeType TypeOf(IXMLDOMNode& node) {
    DOMNodeType type = NODE_INVALID;
    node.get_nodeType(&type);
    return type;
}

std::string NameOf(IXMLDOMNode& node) {
    _bstr_t name;
    node.get_nodeName(name.Receive());
    return name.Narrow();
}

std::optional<std::string> ValueOf(IXMLDOMNode& node) {
    _variant_t value;
    // Node types without a value, such as elements, yield a variant that is not a string, and
    // count as having none.
    if (FAILED(node.get_nodeValue(&value)) || value.vt != VT_BSTR) return std::nullopt;
    return value.ToText().substr(0, kLongestField);
}

// Empty when the element has none of that name.
std::string AttributeOf(IXMLDOMNode& element, const char* name) {
    ComPtr<IXMLDOMNamedNodeMap> attributes;
    element.get_attributes(attributes.Receive());
    Node attribute;
    if (attributes) attributes->getNamedItem(_bstr_t(name).Get(), attribute.Receive());
    return attribute ? ValueOf(*attribute).value_or("") : "";
}

Node FindChildElement(IXMLDOMNode& parent, const char* name) {
    Node child = FirstChild(parent);
    // Steps over whatever precedes the element, such as the XML declaration or a comment. Names
    // must match in case, and running out of siblings ends the loop with an empty node.
    while (child && (TypeOf(*child) != NODE_ELEMENT || NameOf(*child) != name))
        child = NextSibling(*child);
    return child;
}

void ReadVoidReplyFields(IXMLDOMNode& element, VoidReplyRecord& record) {
    const Node content = FirstChild(element);
    // Only the first child node is looked at, so an empty element such as <ClientID/> leaves its
    // field at the default. If an element occurs twice, the later content wins.
    if (!content || (TypeOf(*content) != NODE_TEXT && TypeOf(*content) != NODE_CDATA_SECTION)) return;
    const std::optional<std::string> value = ValueOf(*content);
    if (!value) return;

    const std::string name = NameOf(element);
    if (name == "ClientID") record.clientId = LeadingInt(*value);
    for (const auto& row : kTextFields) {
        if (name == row.element) record.*row.field = *value;
    }
}

// The document node; empty when the text cannot be loaded.
Node Load(std::string_view xml) {
    ComPtr<IXMLDOMDocument2> document;
    if (FAILED(Util::MSXML_XML::CreateDOMDocument(document.Receive())) || !document) return {};
    VARIANT_BOOL loaded = VARIANT_FALSE;
    if (FAILED(document->loadXML(_bstr_t(xml).Get(), &loaded)) || loaded == VARIANT_FALSE) return {};
    return document.As<IXMLDOMNode>();
}

}  // namespace

HRESULT ParseVoidReplyXml(std::string_view xml, const char* replyName, VoidReplyRecord& record) {
    const Node document = Load(xml);
    const Node reply = document ? FindChildElement(*document, replyName) : Node();
    if (!reply) return E_FAIL;

    // Replaces the whole record, not just the status. ReadVoidReply reuses one record for
    // successive replies, and a client id left over from the previous one could otherwise match
    // the wrong reply.
    record = {.statusCode = ParseInt(AttributeOf(*reply, "statusCode")),
              .statusSeverity = AttributeOf(*reply, "statusSeverity"),
              .statusMessage = AttributeOf(*reply, "statusMessage")};
    for (Node child = FirstChild(*reply); child; child = NextSibling(*child)) {
        if (TypeOf(*child) == NODE_ELEMENT) ReadVoidReplyFields(*child, record);
    }
    return S_OK;
}

std::vector<int32_t> ParseIdList(std::string_view text) {
    std::vector<int32_t> ids;
    while (!text.empty()) {
        // Looks at the number without consuming it; TakeInteger below does that. "3,,7" gives 3,
        // 0, 7, and "3," gives only 3 because nothing is left after the comma.
        ids.push_back(LeadingInt(text));
        // Each round must consume a number or a comma, or else stop, and this flag is what keeps
        // the loop from running forever on other text.
        const bool hadNumber = TakeInteger(text).has_value();
        if (text.starts_with(','))
            text.remove_prefix(1);
        else if (!hadNumber)
            break;
    }
    return ids;
}
