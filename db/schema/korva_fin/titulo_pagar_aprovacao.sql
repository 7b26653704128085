-- Approval history of a title payable or of a collection instruction: A approval, V visa, R refusal.
CREATE TABLE korva_fin.titulo_pagar_aprovacao (
    sequencial_titulo_pagar       numeric,
    tipo                          varchar(1) NOT NULL,
    usuario                       varchar(60),
    data                          timestamp(0),
    sequencial_instrucao_receber  numeric
);

CREATE INDEX titulo_pagar_aprovacao_titulo ON korva_fin.titulo_pagar_aprovacao (sequencial_titulo_pagar);
CREATE INDEX titulo_pagar_aprovacao_instrucao ON korva_fin.titulo_pagar_aprovacao (sequencial_instrucao_receber);
