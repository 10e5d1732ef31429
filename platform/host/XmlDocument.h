// The XML document object that the host hands out. A call that has no node to give returns S_FALSE
// and null.
#pragma once

#include "platform/windows/Automation.h"
#include "platform/windows/Com.h"

enum DOMNodeType {
    NODE_INVALID = 0,
    NODE_ELEMENT = 1,
    NODE_ATTRIBUTE = 2,
    NODE_TEXT = 3,
    NODE_CDATA_SECTION = 4,
    NODE_COMMENT = 8,
};

struct IXMLDOMNamedNodeMap;

struct IXMLDOMNode : IUnknown {
    static constexpr IID kIid = MakeGuid("{2933BF80-7B36-11D2-B20E-00C04F983E60}");

    virtual HRESULT get_nodeName(BSTR* name) = 0;
    virtual HRESULT get_nodeValue(VARIANT* value) = 0;
    virtual HRESULT get_nodeType(DOMNodeType* type) = 0;
    virtual HRESULT get_firstChild(IXMLDOMNode** child) = 0;
    virtual HRESULT get_nextSibling(IXMLDOMNode** sibling) = 0;
    virtual HRESULT get_attributes(IXMLDOMNamedNodeMap** attributes) = 0;
};

struct IXMLDOMNamedNodeMap : IUnknown {
    static constexpr IID kIid = MakeGuid("{2933BF83-7B36-11D2-B20E-00C04F983E60}");

    virtual HRESULT getNamedItem(BSTR name, IXMLDOMNode** item) = 0;
};

// Its IXMLDOMNode is the document node.
struct IXMLDOMDocument2 : IUnknown {
    static constexpr IID kIid = MakeGuid("{2933BF95-7B36-11D2-B20E-00C04F983E60}");

    // A text that is not well-formed leaves the document empty. No external entity is ever fetched.
    virtual HRESULT loadXML(BSTR xml, VARIANT_BOOL* loaded) = 0;
};

namespace Util {

struct MSXML_XML {
    static HRESULT CreateDOMDocument(IXMLDOMDocument2** document);
};

}  // namespace Util
