-- Companies whose billed goods say who produced them in the NF-e text: the
-- CNPJ (digits) and an optional fixed producer name (else the company's name).
CREATE TABLE korva_ven.empresa_produtora_nfe (
    cnpj          varchar(14) PRIMARY KEY,
    nome_produtor varchar(100)
);
