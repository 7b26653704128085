-- Kinds of bank movement, by a text code (e.g. "CHE", the company cheque); TIPO 'C' credit, 'D' debit, 'M' statement only.
CREATE TABLE korva_fin.especie_movimento (
    codigo_especie_movimento  varchar(10) PRIMARY KEY,
    descricao                 varchar(60),
    tipo                      varchar(1) NOT NULL CHECK (tipo IN ('C', 'D', 'M')),
    -- 1: a movement of the species asks for a due date (a post-dated cheque).
    solicita_vencimento       numeric(1) DEFAULT 0
);
