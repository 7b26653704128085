#pragma once

#include "src/invoice_entry/PesquisaNotaEntrada.h"

#include <QColor>
#include <QString>

// The documents the tax authority reports as addressed to the company and
// not yet entered: their listing, row colours, manifest event words and the
// result box that the batch actions of the tab write into.
namespace korva::nota_entrada {

// The listing of the tab (marker "/*FILTRO*/" for the search box); a CT-e's
// issuer and total are read from its stored XML in the CT-e namespace.
QString SQLDocumentosDestinados();
// The columns the search box searches on this tab, in the order of CampoPesquisa.
const ColunasPesquisa& ColunasPesquisaDocumentosDestinados();
// The e-document parameters of :codigo_empresa (0: the connection's company).
QString SQLParametrosEDoc();

// Words of a manifest event code ('1'/'CO' ... 'X'); empty for others.
QString DescricaoEventoManifesto(const QString& Codigo);

// What decides a row's look.
struct EstadoDocumentoDestinado {
    QString situacao;    // "AUTORIZADA", ...
    QString mde;         // "Sim", "Sim/Confirmado", "Não"
    QString xml;         // "Sim", "Não"
    QString cadastrado;  // "Não"
    QString evento;      // latest manifest event code
    QString ciencia;     // cienciaoperacao_confirmada 'S'/'N'
};

// The legend labels of the tab, in the order they are shown.
enum class LegendaDocumento { Nenhuma, Pendente, Manifestado, ManifestadoConfirmado, Desconhecimento, XmlBaixado };

struct AparenciaDocumento {
    bool riscado = false;
    LegendaDocumento legenda = LegendaDocumento::Nenhuma;  // Nenhuma: black
};

// A document not authorised is struck out in black; otherwise the first of
// the seven rules that holds gives its legend.
AparenciaDocumento AparenciaDocumentoDestinado(const EstadoDocumentoDestinado& Estado);

// The result box of the tab: one coloured line per report.
enum class CorMensagem { Preto, Vermelho, Verde, Azul };
QColor CorDaMensagem(CorMensagem Cor);

class QuadroResultado {
public:
    virtual ~QuadroResultado() = default;
    virtual void adicionaMensagem(const QString& Texto, CorMensagem Cor) = 0;
    virtual void Limpa() = 0;
};

}  // namespace korva::nota_entrada
