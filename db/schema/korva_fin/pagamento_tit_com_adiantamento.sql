-- Titles payable paid with a supplier advance title.
CREATE TABLE korva_fin.pagamento_tit_com_adiantamento (
    sequencial_titulo_pagar         numeric NOT NULL,
    sequencial_titulo_adiantamento  numeric NOT NULL,
    valor_pago                      numeric(15,2),
    data                            date
);

CREATE INDEX pagamento_tit_com_adiantamento_adiantamento
    ON korva_fin.pagamento_tit_com_adiantamento (sequencial_titulo_adiantamento);
