#pragma once

#include "src/invoice_entry/DocumentosDestinados.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// The recipient manifest of the marked documents: the event chosen in the
// dialog is sent key by key through the database's manifest package, and
// each key's reply is read back into the tab's result box.
namespace korva::nota_entrada {

// The events of the dialog's box, in their order.
const QStringList& EventosManifesto();
inline constexpr int kIndiceDesacordo = 4;
// The code sent for the box's item ('2', '1', '3', '4', and '1' for "Desacordo").
QString CodigoEventoManifesto(int Indice);

struct ParametrosEDoc {
    QString host, porta, grupo, usuario, senha, delimitador, cnpj, fusoHorario, uf;
    bool hostNulo = true, portaNula = true, grupoNulo = true, usuarioNulo = true, senhaNula = true,
         delimitadorNulo = true;
};
ParametrosEDoc LeParametrosEDoc(qint64 Empresa);

struct ConexaoEDoc {
    QString serverUrl;
    QString delimitador;  // "|" when none is stored
};
// conectaEDoc: a red line per missing setting, then the error "Atenção! Host
// não configurado para CNPJ ..."; otherwise the black line of the connection.
ConexaoEDoc ConectaEDoc(const ParametrosEDoc& Parametros, QuadroResultado& Quadro);

inline constexpr int kMaximoChavesManifesto = 50;

struct ChaveMarcada {
    QString chave;
    QString especie;
};
// The batch of the marked rows: refused with a red line when it is empty,
// holds more than 50 keys, or mixes NF-e and CT-e (the species of a batch
// decides the events offered and how they are sent). Returns the species.
std::optional<QString> ConfereLoteManifesto(const std::vector<ChaveMarcada>& Marcadas, QuadroResultado& Quadro);

// The green and red lines of one key's reply.
void AvaliaRespostaManifesto(const QString& Resposta, const QString& DelimitadorArmazenado, QuadroResultado& Quadro);

struct PedidoManifesto {
    QStringList chaves;  // one a line, as in the dialog
    QString especie;
    int indiceEvento = 0;
    QString justificativa;
    qint64 empresa = 0;
};
// enviaManifesto: one server call per key (each commits), then its reply.
// Progresso gets the line index before each key.
void EnviaManifesto(const PedidoManifesto& Pedido, QuadroResultado& Quadro,
                    const std::function<void(int)>& Progresso = {});

}  // namespace korva::nota_entrada
