-- Turns a database error text into a sentence for the user. Constraint
-- violations name the constraint; known constraints have their own sentence
-- in korva.mensagem_restricao, the others get a generic one by kind. Any other
-- text passes through unchanged.
CREATE OR REPLACE FUNCTION pkg_erro.mensagem_erro(p_texto text) RETURNS varchar
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_restricao text := pkg_erro.nome_restricao(p_texto);
    v_mensagem  text;
BEGIN
    IF p_texto IS NULL THEN
        RETURN NULL;
    END IF;
    IF v_restricao IS NOT NULL THEN
        SELECT mensagem INTO v_mensagem
          FROM korva.mensagem_restricao
         WHERE lower(restricao) = lower(v_restricao);
        IF v_mensagem IS NOT NULL THEN
            RETURN v_mensagem;
        END IF;
        IF p_texto ILIKE '%foreign key%' THEN
            IF p_texto ILIKE '%update or delete%' THEN
                RETURN 'Registro não pode ser excluído ou alterado: existem registros dependentes (' || v_restricao || ').';
            END IF;
            RETURN 'Registro relacionado não encontrado (' || v_restricao || ').';
        ELSIF p_texto ILIKE '%unique%' OR p_texto ILIKE '%duplicate key%' THEN
            RETURN 'Registro já cadastrado (' || v_restricao || ').';
        ELSIF p_texto ILIKE '%check constraint%' THEN
            RETURN 'Valor inválido para a restrição ' || v_restricao || '.';
        END IF;
    END IF;
    IF p_texto ILIKE '%null value in column%' THEN
        RETURN 'Campo obrigatório não informado: '
               || coalesce(substring(p_texto from 'column "([^"]+)"'), '') || '.';
    END IF;
    RETURN p_texto;
END
$$;
