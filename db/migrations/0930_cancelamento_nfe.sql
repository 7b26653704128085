-- The NF-e cancellation: the recipient's cancellation XML on the invoice and
-- the record of what each database cancellation undid.
ALTER TABLE korva_nfe.nota_fiscal ADD COLUMN IF NOT EXISTS xml_cancelamento text;

CREATE TABLE IF NOT EXISTS korva_nfe.nota_fiscal_cancelamento (
    id_nota_fiscal_cancelamento numeric PRIMARY KEY,
    id_nota_fiscal              numeric NOT NULL,
    data_cancelamento           timestamp(0),
    reimprime_nota              numeric(1),
    motivo_cancelamento         varchar(255),
    id_recepcao_fisica          numeric,
    sequencia_pedido_destino    numeric,
    usuario                     varchar(60),
    data_registro               timestamp(0)
);
CREATE INDEX IF NOT EXISTS nota_fiscal_cancelamento_nota ON korva_nfe.nota_fiscal_cancelamento (id_nota_fiscal);
CREATE SEQUENCE IF NOT EXISTS korva_nfe.sq_nota_fiscal_cancelamento;
