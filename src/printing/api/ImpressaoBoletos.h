#pragma once

#include "platform/core/Exceptions.h"

#include <QDate>
#include <QString>

// What the titles-receivable screens and the e-document form ask of the
// boleto printing: generate, reprint a stored boleto, print the duplicates.
namespace korva::impressao {

enum class TOperacaoBoleto { opEnviar, opReenviar, opVisualizar };

// The boleto form's public fields, set before an operation.
struct OpcoesBoleto {
    bool ImpressaoBoletoPelaTelaTituloReceber = false;
    int Imprimir = 1;
    int Faturamento = 0;
    double ID_SERASA_PEFIN_ITEM = 0;
    double Empresa = 0;
    int EnviaBoletoApenasSeNaoExistir = 0;
};

struct ParametrosGeracao {
    QString Origem = QStringLiteral("M");
    QString Operacao = QStringLiteral("I");
    int OpcaoValor = 0;
    QDate DataBase;
    QString Justificativa;
    bool regerar = false, Enviar = false, SomenteLinhaDigitavel = false;
};

class ImpressaoBoletos {
public:
    virtual ~ImpressaoBoletos() = default;
    // Titles in list 10 (origin other than "A") or invoices in list 9 of korva.clausula_in.
    virtual bool GerarBoleto(const OpcoesBoleto& opcoes, const ParametrosGeracao& parametros) = 0;
    virtual bool GerenciarGeracaoBoleto(const OpcoesBoleto& opcoes, TOperacaoBoleto operacao, bool Enviar,
                                        bool SomenteLinhaDigitavel) = 0;
    // Opens (Visualizar) or prints the title's stored boleto; false when it has none.
    virtual bool ImprimeBoletoGerado(const OpcoesBoleto& opcoes, qint64 SequencialTitulo, bool Visualizar) = 0;
    // The duplicates of the invoices in list 8, in the preview; false when there are none.
    virtual bool VisualizaDuplicatas() = 0;
    // The e-mail notification sending the title's stored boleto; false when none was made.
    virtual bool GerarNotificacaoEnvioBoleto(const OpcoesBoleto& /*opcoes*/, qint64 /*SequencialTitulo*/, bool /*Enviar*/)
    {
        throw platform::Exception(QStringLiteral("O envio de boletos por e-mail não está disponível nesta instalação."));
    }
};

namespace registro {
inline ImpressaoBoletos* impressaoBoletos = nullptr;
}

inline void RegistraImpressaoBoletos(ImpressaoBoletos* impressao) { registro::impressaoBoletos = impressao; }

inline ImpressaoBoletos& ImpressaoBoletosRegistrada()
{
    if (!registro::impressaoBoletos)
        throw platform::Exception(QStringLiteral("A impressão de boletos não está disponível nesta instalação."));
    return *registro::impressaoBoletos;
}

}  // namespace korva::impressao
