#pragma once

#include "src/printing/plugboleto/MapeamentoDadosPlugBoleto.h"

#include <QColor>
#include <QString>
#include <QStringList>

class QTextEdit;

namespace platform::db {
class DataSet;
}

// The boleto web service: titles are registered (each keeps its integration
// id and its account's remittance kind), rendered one by one and stored with
// the title, or rendered as one batch that is printed or opened. No state
// survives a call; every database write is the caller's row through its owner.
namespace korva::impressao::plugboleto {

// The five settings of the service, under QSettings("Marvessa", "preferencias"),
// group "PlugBoleto".
struct ConfiguracaoPlugBoleto {
    QString EnderecoApiPlugBoleto;        // scheme and host of the boleto service
    QString EnderecoImpressaoPlugBoleto;  // scheme and host that delivers rendered batches
    QString CnpjSoftwareHousePlugBoleto;
    QString TokenSoftwareHousePlugBoleto;
    QString CnpjCedentePlugBoleto;        // empty: the software house's CNPJ
};

// The settings as stored; raises naming every one that is missing.
ConfiguracaoPlugBoleto LeConfiguracaoPlugBoleto();
// The settings as stored, missing ones empty (the settings window shows them).
ConfiguracaoPlugBoleto LeConfiguracaoArmazenadaPlugBoleto();
// Stores them; the settings file is left readable by its owner only (it holds the token).
void GravaConfiguracaoPlugBoleto(const ConfiguracaoPlugBoleto& configuracao);

// How long a rendered batch is waited for, and how often it is asked for.
struct EsperaLote {
    int limiteMs = 30000;
    int intervaloMs = 500;
};
EsperaLote& EsperaLotePlugBoleto();

// The request headers every call carries.
struct ClientePlugBoleto {
    ConfiguracaoPlugBoleto configuracao;
};
ClientePlugBoleto CriaHTTPPlugBoleto();

// The JSON array of every title of Titulos: the mapped keys, then up to eight
// "TituloMensagem01".."08" from the observation's sentences.
QString MontaJSONBoletosPlugBoleto(platform::db::DataSet* Titulos, std::span<const TDeDadosParaJSON> Mapa,
                                   platform::db::DataSet* Observacao);
// The rendering request of the ids, "TipoImpressao" from the current row.
QString MontaJSONImpressaoPlugBoleto(const platform::db::DataSet& Titulos, std::span<const TDeDadosParaJSON> Mapa,
                                     const QStringList& Ids);
// The eight instruction keys of an observation whose placeholders were replaced.
QStringList MensagensDaObservacao(const QString& texto);

// Whether a consulted situation may be sent to rendering: every one but a
// rejected boleto (a failed one goes, so that its reason is shown).
bool SituacaoPermiteImpressao(const QString& Situacao);

// Lines appended to the log, bold when the colour is not black.
void AdicionaLogPlugBoleto(QTextEdit* Log, const QString& Texto, const QColor& Cor);

void IncluirBoletosPlugBoleto(platform::db::DataSet& Titulos, platform::db::DataSet* Observacao, QTextEdit* Log);
void SolicitarImpressaoBoletosPlugBoleto(platform::db::DataSet& Titulos, const QString& Origem, const QString& Chamada,
                                         const QString& Justificativa);
// Acao "Print" prints the batch, "Open" opens it, any other only saves it.
// Pasta is a prefix of the file's path; empty: the private temporary folder.
// Returns the batch file's path.
QString ImprimirBoletosPlugBoleto(platform::db::DataSet& Titulos, const QString& Acao, QTextEdit* Log,
                                  const QString& Pasta);

}  // namespace korva::impressao::plugboleto
