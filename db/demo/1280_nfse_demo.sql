-- Service invoices (NFS-e) for the e-document window's NFS-e page: company 1
-- (Cuiabá, the manager's standard layout) with one typed, one in processing
-- and one authorised invoice whose client has an invoicing e-mail; company
-- 1280 in Birigui (the city's own layout) with one typed and one rejected by
-- the municipality, the latter waiting in the stand-in manager table for its
-- typed verification key.
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cnpj, cgc, uf, cidade)
VALUES (1280, 'Frigorífico Noroeste Paulista Ltda', 'Noroeste Paulista', '11.222.333/0012-34', '11.222.333/0012-34',
        'SP', 'Birigui')
ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO korva_ven.parametros (codigo_empresa, utiliza_nfe) VALUES (1280, 1) ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO korva_nfe.parametros (codigo_empresa, xml_host, xml_porta, xml_grupo, xml_usuario, xml_senha,
                                  edoc_delimitador) VALUES
    (1280, '127.0.0.1', '18780', 'demo', 'admin', 'defina-a-senha', '|')
ON CONFLICT (codigo_empresa) DO NOTHING;

INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, emitente, situacao, forma_emissao, codigo_empresa, tipo_documento,
                                   especie, serie, numero_documento, data_emissao, origem, valor_total,
                                   nome_destinatario, id_entidade_destino, protocolo, data_autorizacao,
                                   usuario_criacao, data_criacao) VALUES
    (128001, 0, 'D', 1, 1, '1', 'NFSE', '1', 5001, korva.agora()::date, 'A', 1800.00, 'Transportes Cerrado Ltda',
     128001, NULL, NULL, 'SUPERVISOR', korva.agora()),
    (128002, 0, 'P', 1, 1, '1', 'NFSE', '1', 5002, korva.agora()::date, 'A', 950.00, 'Transportes Cerrado Ltda',
     128001, NULL, NULL, 'SUPERVISOR', korva.agora()),
    (128003, 0, 'A', 1, 1, '1', 'NFSE', '1', 4990, korva.agora()::date - 3, 'A', 2400.00, 'Armazéns Pantanal S.A.',
     128002, '3510000000123', korva.agora() - interval '3 days', 'SUPERVISOR', korva.agora() - interval '3 days'),
    (128011, 0, 'D', 1, 1280, '1', 'NFSE', 'A1', 701, korva.agora()::date, 'A', 3200.00, 'Laticínios Tietê Ltda',
     128003, NULL, NULL, 'SUPERVISOR', korva.agora()),
    (128012, 0, 'P', 1, 1280, '1', 'NFSE', 'A1', 702, korva.agora()::date, 'A', 410.00, 'Laticínios Tietê Ltda',
     128003, NULL, NULL, 'SUPERVISOR', korva.agora())
ON CONFLICT (id_nota_fiscal) DO NOTHING;

INSERT INTO korva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES
    (128001, 128002, 'FA', 'fiscal@armazenspantanal.com.br'),
    (128002, 128002, 'CO', 'compras@armazenspantanal.com.br')
ON CONFLICT (id_entidade_email) DO NOTHING;

INSERT INTO korva_nfe."TspdNFSe" (cnpj, idintegracao, nrps, serie, situacao, nprotocolo, dtautorizacao, nnota,
                                  codverificacao)
SELECT '11222333001234', '128012', '702', 'A1', 'REJEITADA', NULL, NULL, NULL, NULL
 WHERE NOT EXISTS (SELECT 1 FROM korva_nfe."TspdNFSe" WHERE nrps = '702' AND cnpj = '11222333001234');
