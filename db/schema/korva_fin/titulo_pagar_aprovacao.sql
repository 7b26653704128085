-- Approval history of a title payable: A approval, V visa, R refusal.
CREATE TABLE korva_fin.titulo_pagar_aprovacao (
    sequencial_titulo_pagar  numeric NOT NULL,
    tipo                     varchar(1) NOT NULL,
    usuario                  varchar(60),
    data                     timestamp(0)
);

CREATE INDEX titulo_pagar_aprovacao_titulo ON korva_fin.titulo_pagar_aprovacao (sequencial_titulo_pagar);
