/*
 * Prints queued collection documents as boletos on the default printer. Each document is combined
 * with its account and licence into a title, its barcode is computed, and a PDF drawn from both
 * goes to the printer from the private temporary folder. Documents are handled one at a time in
 * the order they were added, and an exception on one ends the run with the later ones unprinted.
 */
#include "src/printing/boleto/CobreBemX.h"

#include "platform/core/Exceptions.h"
#include "src/foundation/core/ArquivoTemporario.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/core/Texto.h"
#include "src/foundation/forms/RotinasArquivos.h"
#include "src/printing/boleto/CodigoBarraBoleto.h"
#include "src/printing/boleto/PaginaBoleto.h"

#include <QDir>
#include <QFile>

namespace korva::boleto::cobrebemx {

namespace {

// "0057-1" as the code and its digit.
std::pair<QString, QString> ComDigito(const QString& texto)
{
    // Only the last hyphen separates the digit, so "12-34-5" gives "12-34" and "5"; without a
    // hyphen the digit stays empty.
    const qsizetype traco = texto.lastIndexOf(u'-');
    if (traco < 0)
        return {texto.trimmed(), QString()};
    return {texto.left(traco).trimmed(), texto.mid(traco + 1).trimmed()};
}

// Blank or unreadable text becomes a null date instead of an exception.
QDate Data(const QString& texto) { return texto.trimmed().isEmpty() ? QDate() : StrToDateDef(texto, QDate()); }

TituloBoleto TituloDoDocumento(const ContaCorrente& conta, const TDocumentoCobranca& d, const LicencaConta& licenca)
{
    TituloBoleto t;
    auto& c = t.Cedente.Conta;
    c.CodigoBanco = licenca.codigoBanco;
    std::tie(c.CodigoAgencia, c.DigitoAgencia) = ComDigito(conta.CodigoAgencia);
    std::tie(c.NumeroConta, c.DigitoConta) = ComDigito(conta.NumeroContaCorrente);
    // The account has no payee name of its own, so the sender name of its e-mail defaults is
    // printed as the payee.
    t.Cedente.Nome = conta.PadroesBoleto.PadroesBoletoEmail.PadroesEmail.EmailFrom.Nome;
    t.Cedente.CodigoCedente = conta.CodigoCedente;
    t.Cedente.CodigoEmpresaBanco = conta.CodigoCedente;
    t.Carteira = licenca.carteira;
    t.NossoNumero = d.NossoNumero;
    t.NumeroDocumento = d.NumeroDocumento;
    t.DataDocumento = Data(d.DataDocumento);
    t.DataVencimento = Data(d.DataVencimento);
    t.DataProcessamento = QDateTime(Data(d.DataProcessamento), QTime(0, 0));
    t.ValorDocumento = d.ValorDocumento;
    t.ValorDesconto = d.ValorDesconto;
    t.Sacado.Nome = d.NomeSacado;
    // The CPF decides: when it is filled the payer is a person, even if a CNPJ is filled too.
    t.Sacado.Tipo = d.CPFSacado.isEmpty() ? TipoInscricao::PessoaJuridica : TipoInscricao::PessoaFisica;
    t.Sacado.NumeroCPFCGC = d.CPFSacado.isEmpty() ? d.CNPJSacado : d.CPFSacado;
    t.Sacado.Endereco = {d.EnderecoSacado, QString(), d.BairroSacado, d.CidadeSacado, d.EstadoSacado, d.CepSacado};
    t.Instrucoes = d.PadroesBoleto.InstrucoesCaixa.split(u'\n', Qt::SkipEmptyParts);
    return t;
}

}  // namespace

void ContaCorrenteImpressora::ImprimeBoletosSemPreview()
{
    int ordem = 0;
    for (const TDocumentoCobranca& documento : DocumentosCobranca.Documentos()) {
        const TituloBoleto titulo = TituloDoDocumento(*this, documento, licenca_);
        // A title the bank layout refuses throws here, before its PDF exists.
        const CodigoBarra codigo = MontaCodigoBarra(titulo);
        // The running number keeps file names apart within a run even when two documents carry the
        // same nosso número.
        const QString caminho = QDir(PastaTemporariaPrivada())
                                    .filePath(QStringLiteral("CobreBemX-%1-%2.pdf").arg(++ordem).arg(SomenteNumeros(titulo.NossoNumero)));
        GravaPdfBoleto(titulo, codigo, caminho);
        const bool impresso = korva::ImprimeArquivo(caminho);
        // Deleted before the result is tested, so a failed print leaves no PDF behind.
        QFile::remove(caminho);
        if (!impresso)
            throw platform::Exception(
                QStringLiteral("Não foi possível imprimir o boleto de nosso número %1 na impressora padrão.").arg(titulo.NossoNumero));
    }
}

FabricaComponente FabricaPadrao()
{
    return [](const QString& progId, const LicencaConta& licenca) -> std::unique_ptr<ContaCorrente> {
        if (progId != QLatin1String(kProgIdContaCorrente))
            throw platform::Exception(QStringLiteral("Classe não registrada: %1").arg(progId));
        return std::make_unique<ContaCorrenteImpressora>(licenca);
    };
}

}  // namespace korva::boleto::cobrebemx
