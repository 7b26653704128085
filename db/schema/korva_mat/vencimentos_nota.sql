-- Instalments of an incoming invoice, each naming its title payable.
CREATE TABLE korva_mat.vencimentos_nota (
    sequencial_nota_entrada  numeric NOT NULL,
    sequencial_titulo_pagar  numeric NOT NULL,
    -- The part of the title this invoice consumes.
    valor_pago               numeric(15,2),
    PRIMARY KEY (sequencial_nota_entrada, sequencial_titulo_pagar)
);

-- The parts other invoices took of a title.
CREATE INDEX vencimentos_nota_titulo ON korva_mat.vencimentos_nota (sequencial_titulo_pagar);
