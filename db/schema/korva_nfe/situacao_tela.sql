-- Captions and colours of the situation codes shown on screens (colour names
-- of the window toolkit: clWindowText, clRed, ...).
CREATE TABLE korva_nfe.situacao_tela (
    situacao   varchar(2) PRIMARY KEY,
    descricao  varchar(60),
    cor_label  varchar(30)
);

INSERT INTO korva_nfe.situacao_tela (situacao, descricao, cor_label) VALUES
    ('D', '* Abertas', 'clWindowText'),
    ('V', '* Advertências', 'clOlive'),
    ('I', '* Divergentes', 'clRed'),
    ('C', '* Canceladas', 'clGray'),
    ('R', '* Denegadas', 'clPurple'),
    ('F', '* Fechadas', 'clGreen'),
    ('O', '* Ag. Análise', 'clTeal'),
    ('L', '* Analisado', 'clNavy');
