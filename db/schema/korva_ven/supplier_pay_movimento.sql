-- What the credit service's stand-in package was asked, per invoice: the
-- calls it answered (REVALIDAR, FATURAMENTO, BOLETOS, CANCELAMENTO).
CREATE TABLE korva_ven.supplier_pay_movimento (
    id_supplier_pay_movimento  bigserial PRIMARY KEY,
    id_nota_fiscal             numeric NOT NULL,
    operacao                   varchar(20) NOT NULL,
    data                       timestamp(0) DEFAULT LOCALTIMESTAMP(0)
);
