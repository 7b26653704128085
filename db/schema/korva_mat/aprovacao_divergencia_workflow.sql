-- Requests to approve the write-off of an invoice's warnings.
CREATE TABLE korva_mat.aprovacao_divergencia_workflow (
    id_aprovacao_diverg_workflow  numeric PRIMARY KEY,
    sequencial_nota_entrada       numeric NOT NULL,
    data                          timestamp(0),
    usuario                       varchar(60),
    -- 'P' pending, 'A' approved, 'V' endorsed, 'R' rejected.
    situacao                      varchar(1),
    justificativa                 varchar(4000)
);

CREATE INDEX aprovacao_diverg_workflow_nota
    ON korva_mat.aprovacao_divergencia_workflow (sequencial_nota_entrada, id_aprovacao_diverg_workflow);
CREATE SEQUENCE korva_mat.sq_aprovacao_diverg_workflow;
