#pragma once

#include "src/edocs/TiposEDoc.h"

#include <QColor>
#include <QString>

#include <functional>

// How a manager reply line becomes a document's result, shared by every
// family; no window and no database (the situation's words come through a
// callback).
namespace korva::edoc {

enum class PaginaRetorno { Outra, MDFe, NFSe };

using DescricaoSituacao = std::function<QString(const QString& Situacao)>;

// One reply line: its fields split by Delimitador, the key's parts, the
// situation mapped (description overrides after), its words. Errors come
// back as "Atenção! O Manager eDoc encontrou problemas com este documento!…".
TRetornoManager InterpretarRetornoManager(const QString& Resposta, double Id, const QString& Delimitador,
                                          PaginaRetorno Pagina, const DescricaoSituacao& Descricao);

// Whether the reply confirms the contingency Modo ("FS-DA", "CONTINGENCIA",
// "DPEC", "EPEC").
bool ContingenciaConfirmada(const QString& Modo, const QString& Resposta);

// The contingency rules over an interpreted result: Id kept, the EPEC 468
// notice, a confirmed contingency kept in P with its words.
TRetornoManager trataRetornoManager(double Id, const TRetornoManager& Interpretado, const QString& Modo,
                                    const QString& Resposta);

struct LinhaLog {
    QString texto;
    QColor cor;
};

// The log line of one document's result.
LinhaLog exibirRetornoManager(const TRetornoManager& Retorno, const QString& Texto);

// The key of a batch reply line: the text between the first and second "|".
QString ChaveDaLinha(const QString& Linha);

// Whether a reply line is one the manager's consult gives: its fields up to
// the situation and an access key (digits) in the second. An empty reply, a
// bare "OK", a page or bytes that are not text are none.
bool LinhaReconhecida(const QString& Linha, const QString& Delimitador);

// The red line of a document the manager's reply left unsaid ("NFe 6001:
// resposta do Manager e-Doc não reconhecida. …"): it stays in processing.
QString RespostaNaoReconhecida(const QString& Sigla, const QString& Numero);

}  // namespace korva::edoc
