-- Demo installation: descriptions of the FEBRABAN CNAB 240 occurrence codes
-- for the banks whose returns are read in that layout.
INSERT INTO korva_fin.ocorrencia_retorno (codigo_banco, digito_bancario, descricao)
SELECT b.codigo_banco, o.digito_bancario, o.descricao
  FROM (VALUES (1), (33), (237), (341), (356), (399)) AS b(codigo_banco)
 CROSS JOIN (VALUES
        ('00', 'Crédito ou débito efetivado'),
        ('01', 'Insuficiência de fundos - débito não efetuado'),
        ('02', 'Crédito ou débito cancelado pelo pagador/credor'),
        ('03', 'Débito autorizado pela agência - efetuado'),
        ('AA', 'Controle inválido'),
        ('AB', 'Tipo de operação inválido'),
        ('AC', 'Tipo de serviço inválido'),
        ('AD', 'Forma de lançamento inválida'),
        ('AE', 'Tipo/número de inscrição inválido'),
        ('AG', 'Agência/conta corrente/DV inválido'),
        ('AL', 'Código do banco favorecido inválido'),
        ('AM', 'Agência mantenedora da conta do favorecido inválida'),
        ('AN', 'Conta corrente/DV do favorecido inválido'),
        ('AO', 'Nome do favorecido não informado'),
        ('AP', 'Data do lançamento inválida'),
        ('AR', 'Valor do lançamento inválido'),
        ('BD', 'Inclusão efetuada com sucesso'),
        ('BE', 'Alteração efetuada com sucesso'),
        ('BF', 'Exclusão efetuada com sucesso')
     ) AS o(digito_bancario, descricao)
ON CONFLICT (codigo_banco, digito_bancario) DO NOTHING;
